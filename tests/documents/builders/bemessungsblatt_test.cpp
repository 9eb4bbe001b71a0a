/*
 * Tests the sizing sheet written by Bemessungsenden from the sizing form and the inspection's
 * sizing state. The fixture sets a site name and one set of sizing values. Each test then selects
 * a page of the sizing form, adds the values that page needs, and builds the sheet through
 * buildAndReopen, so fields are read back from the saved file. The sheet keeps only the block of
 * the active page, which expectOnlyBlock checks through one marker field per block. Numbers are
 * written with a decimal comma.
 */
#include "documents/builders/bemessungsblatt.h"

#include "app/app.h"
#include "app/form1.h"
#include "calc/forms/bemessungform.h"
#include "calc/sizing.h"
#include "core/scriptedui.h"
#include "documents/builders/briefkopf.h"
#include "documents/docxdocument.h"
#include "documents/wordsession.h"

#include "reopen.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace app;

namespace {

class Bemessungsblatt : public testing::Test {
protected:
    Bemessungsblatt()
    {
        // Bemessung.docx is looked up under ProgramFolder, so the staged directory supplies the
        // template; the missing-template test points it elsewhere.
        app.inspection().context.ProgramFolder = QStringLiteral(SEPIRO_STAGE_DIR "/");
        app.form1().Standortedit.setText(QStringLiteral("Küche Süd"));
        inspection::SizingState &s = app.inspection().sizing;
        s.Qs = 1.234;
        s.V = 1500.5;
        s.t = 8;
        s.Mp = 100;
        s.fd = 1;
        s.ft = 1.3;
        s.fr = 1.5;
        s.requiredNS = 15;
        s.requiredVolume = 1500;
    }

    // Each call writes and reopens a new sheet from the current form and state, so a test can
    // change inputs and build again.
    documents::Document build()
    {
        return buildAndReopen(ui, out, [this](documents::WordSession &session) {
            documents::builders::Bemessungsenden(app.sources(), session);
        });
    }

    core::ScriptedUi ui;
    App app{ui};
    QTemporaryDir out;
};

// The fields of the blocks the sheet keeps; the others are gone with their block.
void expectOnlyBlock(documents::Document &sheet, const char *kept)
{
    // The tests below pair page 2 with BlockA, page 1 with BlockB and page 0 with BlockC. A marker
    // field must exist exactly when its block is the kept one.
    const std::pair<const char *, const char *> blocks[] = {
        {"BlockA", "zi1"}, {"BlockB", "Essen"}, {"BlockC", "Text104"}};
    for (const auto &[block, field] : blocks)
        EXPECT_EQ(sheet.hasField(QString::fromLatin1(field)), std::string(block) == kept) << block;
}

TEST_F(Bemessungsblatt, MeatPage_KeepsTheProductionBlockWithItsInputsAndTheVerdict)
{
    // Installed NS 10 is below the required 15, so the NS verdict is "nicht ausreichend". The
    // installed 2000 l exceed the required 1500 l, so the sludge trap counts as sufficient.
    app.bemessung().PageControl1.setActivePage(0);
    app.bemessung().FRadioGroup.setIndex(1);
    app.inspection().published.NenngroesseNS = 10;
    app.inspection().published.SchlammfangInhalt = 2000;
    documents::Document sheet = build();
    expectOnlyBlock(sheet, "BlockC");
    // The fields use different notations for the fixture values: Qs 1.234 becomes "1,23", t 8
    // becomes "8,00", Mp 100 becomes "100,00", and ft 1.3 stays "1,3".
    const std::pair<const char *, const char *> expected[] = {
        {"Text112", "Küche Süd"},
        {"Verfahren", "Fleischverarbeitende Betriebe"},
        {"Betriebsgroesse", "mittel -   bis zu 10 GV pro Woche*"},
        {"Text103F", "1500,5"}, // general notation, as the production block always wrote it
        {"Text104", "100,00"},
        {"Schlachttage", "keine (5 Arbeitstage angesetzt)"},
        {"Text102", "8,00"},
        {"Text109", "1,23"},
        {"Text105", "1,23"},
        {"Text107", "1,3"},
        {"Text110", "15"},
        {"NSVorhanden", "10"},
        {"NSUrteil", "Abscheideranlagen NS nicht ausreichend"},
        {"Text111", "1500"},
        {"SFUrteil", "Schlammfanginhalt ist ausreichend"},
    };
    for (const auto &[field, text] : expected)
        EXPECT_EQ(sheet.text(QString::fromLatin1(field)), QString::fromUtf8(text)) << field;
}

TEST_F(Bemessungsblatt, DetailedPage_ShowsCountsFactorsAndContributionsThatAddUp)
{
    calc::TBemessungForm &sizing = app.bemessung();
    sizing.PageControl1.setActivePage(2);
    // A count of 1 in row 9 is checked against the same calc function the sheet uses, so the
    // expectation follows any change to that formula. Row 1 has no count, so its factor shows a
    // dash.
    sizing.LabeledEdit9.setText(QStringLiteral("1"));
    app.inspection().sizing.beitraege[8] = 1.8;
    app.inspection().sizing.beitraege[0] = 12.6;
    documents::Document sheet = build();
    expectOnlyBlock(sheet, "BlockA");
    EXPECT_EQ(sheet.text(QStringLiteral("anzqs9")), QStringLiteral("1"));
    EXPECT_EQ(sheet.text(QStringLiteral("zn9")),
              documents::builders::twoDecimals(calc::gleichzeitigkeitsfaktor(1, true)));
    EXPECT_EQ(sheet.text(QStringLiteral("zn1")), QStringLiteral("–"));
    EXPECT_EQ(sheet.text(QStringLiteral("zi9")), QStringLiteral("1,80"));
    // The stored contribution 12.6 must be printed as-is with two decimals, not rounded to a whole
    // number or recomputed from the counts.
    EXPECT_EQ(sheet.text(QStringLiteral("zi1")), QStringLiteral("12,60")); // not "13,00"
    EXPECT_EQ(sheet.text(QStringLiteral("qsdetailliert")), QStringLiteral("1,23"));
}

TEST_F(Bemessungsblatt, KitchenPage_ShowsMealsLitresPerMealAndPeakFactor)
{
    calc::TBemessungForm &sizing = app.bemessung();
    sizing.PageControl1.setActivePage(1);
    sizing.Anwendungsfalledit.setIndex(5); // Hotelküche: 100 l per meal, peak factor 5
    inspection::SizingState &s = app.inspection().sizing;
    s.M = 120;
    s.literProEssen = 100;
    // V 12000 appears in Text103 with two decimals as "12000,00", unlike the general notation of
    // Text103F on the meat page.
    s.V = 12000;
    documents::Document sheet = build();
    expectOnlyBlock(sheet, "BlockB");
    EXPECT_EQ(sheet.text(QStringLiteral("Anwendungsfall")), QStringLiteral("Hotelküche, Restaurantküche"));
    EXPECT_EQ(sheet.text(QStringLiteral("Essen")), QStringLiteral("120"));
    EXPECT_EQ(sheet.text(QStringLiteral("LiterJeEssen")), QStringLiteral("100"));
    EXPECT_EQ(sheet.text(QStringLiteral("Stossfaktor")), QStringLiteral("5"));
    EXPECT_EQ(sheet.text(QStringLiteral("Text103")), QStringLiteral("12000,00"));
    EXPECT_EQ(sheet.text(QStringLiteral("Text101")), QStringLiteral("1,23"));
}

TEST_F(Bemessungsblatt, MissingTemplate_SaysSoAndWritesNothing)
{
    // A subfolder that does not exist makes the template lookup fail. A bare WordSession is used
    // because no document is expected to reopen: nothing is opened, one message names
    // Bemessung.docx, and the wait cursor is reset.
    app.inspection().context.ProgramFolder = out.path() + QStringLiteral("/leer/");
    documents::WordSession session(ui, out.path());
    documents::builders::Bemessungsenden(app.sources(), session);
    EXPECT_TRUE(ui.log().filter(QStringLiteral("open: ")).isEmpty());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().front().contains(QStringLiteral("Bemessung.docx")));
    EXPECT_FALSE(ui.waitCursor());
}

} // namespace
