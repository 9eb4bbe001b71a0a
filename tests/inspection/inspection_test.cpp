/*
 * Tests the shared inspection state. values() must list each part of Inspection as a name=value
 * line, resultText turns one assessment slot into class and deadline text taken from the context
 * lists, and Snapshot equality must notice a change in its lines, its sections or its photos.
 */
#include "inspection/inspection.h"

#include <gtest/gtest.h>

namespace inspection {
namespace {

TEST(Inspection, ValuesNameEveryPartOfTheSharedState)
{
    Inspection state;
    state.context.ProjectFileName = QStringLiteral("Halle.fai");
    state.published.NenngroesseNS = 7;
    // A three-number slot appears in values() as the numbers separated by spaces, "2 3 1".
    state.assessments.Wartung[2].set(2, 3, 1);
    state.sizing.requiredNS = 10;
    state.constructionSF.anzahl = 2;
    // photos[4] is listed as FotoName5: the names count from one, the array from zero.
    state.photos[4].FotoName = QStringLiteral("0005.jpg");
    state.documents.Entwaesserungsplan = QStringLiteral("/tmp/plan.pdf");

    const QStringList values = state.values();
    for (const char *expected : {"ProjectFileName=Halle.fai", "NenngroesseNS=7", "Bewertung.Wartung[2]=2 3 1",
                                 "Sizing.requiredNS=10", "ConstructionSF.anzahl=2", "FotoName5=0005.jpg",
                                 "Entwaesserungsplan=/tmp/plan.pdf"})
        EXPECT_TRUE(values.contains(QString::fromUtf8(expected))) << expected;
}

TEST(Inspection, ResultTextNamesClassAndDeadline)
{
    Context ctx;
    ctx.DeficiencyClass = {QStringLiteral("geringfügiger Mangel"), QStringLiteral("erheblicher Mangel"),
                           QStringLiteral("gefährlicher Mangel")};
    ctx.DeadlineText = {QStringLiteral("1 Monat"), QStringLiteral("3 Monate"), QStringLiteral("6 Monate"),
                        QStringLiteral("max. 5 Jahre")};
    Bewertung slot;
    // A default slot has no class and reads "Keine Mängel".
    EXPECT_EQ(resultText(ctx, slot), QStringLiteral("Keine Mängel"));
    // set(2, 2) selects the second entry of each list, "erheblicher Mangel" and "3 Monate", so
    // both numbers count from one.
    slot.set(2, 2);
    EXPECT_EQ(resultText(ctx, slot), QStringLiteral("erheblicher Mangel, 3 Monate Frist"));
    // A deadline of 0 drops the deadline part and leaves only the class.
    slot.set(1, 0);
    EXPECT_EQ(resultText(ctx, slot), QStringLiteral("geringfügiger Mangel"));
}

TEST(Inspection, SnapshotsDifferInLinesSectionsOrPhotos)
{
    inspection::Snapshot a;
    a.lines = {QStringLiteral("x")};
    a.sections.push_back({QStringLiteral("Fotos"), QStringLiteral("Foto1Name"), QStringLiteral("0001.jpg")});
    inspection::Snapshot b = a;
    EXPECT_EQ(a, b);
    b.sections[0].value = QStringLiteral("0002.jpg");
    EXPECT_FALSE(a == b);
    b = a;
    // Photos take part in equality even when the lines and sections match.
    b.photos[3] = QByteArray("jpeg");
    EXPECT_FALSE(a == b);
}

} // namespace
} // namespace inspection
