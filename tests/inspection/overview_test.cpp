/*
 * Tests the Overview model that supplies the main window's status lines. Each line starts as
 * notYetEntered with Tone::Unchanged, and setLine and setOverallClass change its text and tone.
 * Done areas, a thumbnail and the photo-document switch hold further state. A single observer
 * receives one Change per call, in the order of the calls, after the new value is stored.
 */
#include "inspection/overview.h"

#include <gtest/gtest.h>

#include <vector>

namespace inspection {
namespace {

using Line = Overview::Line;
using Tone = Overview::Tone;
using Kind = Overview::Change::Kind;

TEST(Overview, StartsUnenteredWithNothingDone)
{
    const Overview overview;
    for (int i = 0; i < Overview::LineCount; ++i) {
        EXPECT_EQ(overview.line(static_cast<Line>(i)).text, Overview::notYetEntered());
        EXPECT_EQ(overview.line(static_cast<Line>(i)).tone, Tone::Unchanged);
    }
    for (int i = 0; i < Overview::AreaCount; ++i)
        EXPECT_FALSE(overview.isDone(static_cast<Overview::Area>(i)));
    EXPECT_FALSE(overview.isPhotoDocumentEnabled());
}

TEST(Overview, TextOnlyChangeKeepsTheColourOfTheLine)
{
    Overview overview;
    overview.setLine(Line::BemessungAbscheider, QStringLiteral("zu klein"), Tone::Deficient);
    // Tone::Unchanged replaces only the text; the line keeps Deficient until a later call gives
    // another tone, such as Normal.
    overview.setLine(Line::BemessungAbscheider, QStringLiteral("neu"), Tone::Unchanged);
    EXPECT_EQ(overview.line(Line::BemessungAbscheider).text, QStringLiteral("neu"));
    EXPECT_EQ(overview.line(Line::BemessungAbscheider).tone, Tone::Deficient);
    overview.setLine(Line::BemessungAbscheider, QStringLiteral("ausreichend"), Tone::Normal);
    EXPECT_EQ(overview.line(Line::BemessungAbscheider).tone, Tone::Normal);
}

struct ClassCase {
    int gesamtklasse;
    const char *text;
    Tone tone;
};

class OverallClass : public ::testing::TestWithParam<ClassCase> {};

TEST_P(OverallClass, ShowsThePluralClassOrDeficiencyFree)
{
    Overview overview;
    // Classes 1 to 3 give the plural deficiency text with Deficient; 0, and also 4 outside that
    // range, give "Mängelfrei" with Normal.
    overview.setOverallClass(Line::Wartung, GetParam().gesamtklasse);
    EXPECT_EQ(overview.line(Line::Wartung).text, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(overview.line(Line::Wartung).tone, GetParam().tone);
}

INSTANTIATE_TEST_SUITE_P(Classes, OverallClass,
                         ::testing::Values(ClassCase{0, "Mängelfrei", Tone::Normal},
                                           ClassCase{1, "geringfügige Mängel", Tone::Deficient},
                                           ClassCase{2, "erhebliche Mängel", Tone::Deficient},
                                           ClassCase{3, "gefährliche Mängel", Tone::Deficient},
                                           ClassCase{4, "Mängelfrei", Tone::Normal}));

TEST(Overview, ObserverSeesEveryChangeAtOnceInItsOrder)
{
    Overview overview;
    std::vector<std::pair<Kind, int>> seen;
    QString textWhenNotified;
    // Reading the line inside the callback shows that the new text is stored before the observer
    // is told.
    overview.setObserver([&](const Overview::Change &c) {
        seen.emplace_back(c.kind, c.index);
        if (c.kind == Kind::Line)
            textWhenNotified = overview.line(static_cast<Line>(c.index)).text;
    });

    overview.setOverallClass(Line::Dichtheit, 2);
    overview.setDone(Overview::Area::Dichtheit);
    QImage preview(4, 3, QImage::Format_RGB32);
    // The full size is stored apart from the 4x3 preview and is read back unchanged.
    overview.setThumbnail(preview, QSize(400, 300));
    overview.enablePhotoDocument();

    // Changes without a line or area, such as Thumbnail and PhotoDocument, carry index 0.
    const std::vector<std::pair<Kind, int>> expected = {
        {Kind::Line, static_cast<int>(Line::Dichtheit)},
        {Kind::Done, static_cast<int>(Overview::Area::Dichtheit)},
        {Kind::Thumbnail, 0},
        {Kind::PhotoDocument, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(textWhenNotified, QStringLiteral("erhebliche Mängel"));
    EXPECT_TRUE(overview.isDone(Overview::Area::Dichtheit));
    EXPECT_EQ(overview.thumbnail().fullSize, QSize(400, 300));
    EXPECT_TRUE(overview.isPhotoDocumentEnabled());
}

} // namespace
} // namespace inspection
