/*
 * Tests the builder Bemessungsenden, which fills the template Bemessung.docx from the app's sizing
 * state and the page active in the sizing window. The fixture points ProgramFolder at the staged
 * directory and sets a location plus a fixed SizingState. build() then runs the builder inside a
 * WordSession through buildAndReopen and returns the saved document, whose fields are read by
 * name. Expected numbers use a comma as decimal separator.
 */
#include "documents/builders/bemessungsblatt.h"

#include "app/app.h"
#include "app/form1.h"
#include "calc/forms/bemessungform.h"
#include "core/scriptedui.h"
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
        // The trailing slash is kept because the template path is appended directly to
        // ProgramFolder.
        app.ctx().ProgramFolder = QStringLiteral(SEPIRO_STAGE_DIR "/");
        app.form1().Standortedit.setText(QStringLiteral("Küche Süd"));
        // Worked values: Qs 1.234 is expected as "1,23", V 1500.5 as "1500,5", requiredNS 15 as
        // "15" and requiredVolume 1500 as "1500".
        calc::SizingState &s = app.sizing();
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

    documents::Document build()
    {
        return buildAndReopen(
            ui, out, [this](documents::WordSession &session) { builders::Bemessungsenden(app, session); });
    }

    core::ScriptedUi ui;
    App app{ui};
    QTemporaryDir out;
};

TEST_F(Bemessungsblatt, MeatPageWithKitchenFieldsUntouched_RunsBothBlocksAndTheSecondStands)
{
    app.bemessung().PageControl1.setActivePage(0);
    documents::Document sheet = build();
    EXPECT_EQ(sheet.text(QStringLiteral("Text112")), QStringLiteral("Küche Süd"));
    // The kitchen fields are left untouched, so the field keeps its placeholder text.
    EXPECT_EQ(sheet.text(QStringLiteral("Text117")), QStringLiteral("... bitte auswählen"));
    // Qs 1.234 is written with two decimals as "1,23", and t 8 as "8,00".
    EXPECT_EQ(sheet.text(QStringLiteral("Text101")), QStringLiteral("1,23"));
    EXPECT_EQ(sheet.text(QStringLiteral("Text103")), QStringLiteral("1500,5")); // general, from block C
    EXPECT_EQ(sheet.text(QStringLiteral("Text102")), QStringLiteral("8,00"));
    EXPECT_EQ(sheet.text(QStringLiteral("Text107")), QStringLiteral("1,3"));
    EXPECT_EQ(sheet.text(QStringLiteral("Text109")), QStringLiteral("1,23"));
    EXPECT_EQ(sheet.text(QStringLiteral("Text110")), QStringLiteral("15"));
    EXPECT_EQ(sheet.text(QStringLiteral("Text111")), QStringLiteral("1500"));
}

TEST_F(Bemessungsblatt, DetailedPage_WritesCountsAndRoundedContributions)
{
    TBemessungForm &sizing = app.bemessung();
    sizing.PageControl1.setActivePage(2);
    sizing.LabeledEdit9.setText(QStringLiteral("1"));
    // beitraege[8] fills zi9 and beitraege[0] fills zi1, so the fields are numbered from one. 12.6
    // is expected as "13,00", rounded to a whole number first.
    app.sizing().beitraege[8] = 1.8;
    app.sizing().beitraege[0] = 12.6;
    documents::Document sheet = build();
    EXPECT_EQ(sheet.text(QStringLiteral("anzqs9")), QStringLiteral("1"));
    EXPECT_EQ(sheet.text(QStringLiteral("zi9")), QStringLiteral("1,80"));
    EXPECT_EQ(sheet.text(QStringLiteral("zi1")), QStringLiteral("13,00"));
    EXPECT_EQ(sheet.text(QStringLiteral("qsdetailliert")), QStringLiteral("1,20"));
    // Qs still holds 1.234, so the lack of "1,23" shows block B did not run on this page.
    EXPECT_NE(sheet.text(QStringLiteral("Text101")), QStringLiteral("1,23")); // no block B
}

TEST_F(Bemessungsblatt, KitchenPageWithAllQuantitiesFilled_WritesOnlyTheHeader)
{
    TBemessungForm &sizing = app.bemessung();
    // All four kitchen quantities are filled. On page 1 this is expected to leave only the header
    // written.
    for (core::TextField *field : {&sizing.VEdit, &sizing.MpEdit, &sizing.VkEdit, &sizing.mkedit})
        field->setText(QStringLiteral("10"));
    sizing.PageControl1.setActivePage(1);
    documents::Document sheet = build();
    EXPECT_EQ(sheet.text(QStringLiteral("Text112")), QStringLiteral("Küche Süd"));
    for (const char *field : {"Text101", "Text102", "Text110"})
        EXPECT_NE(sheet.text(QString::fromLatin1(field)), QStringLiteral("15")) << field;
    EXPECT_NE(sheet.text(QStringLiteral("Text101")), QStringLiteral("1,23"));
}

TEST_F(Bemessungsblatt, MissingTemplate_SaysSoAndWritesNothing)
{
    // The "leer" subfolder does not exist, so the template cannot be found.
    app.ctx().ProgramFolder = out.path() + QStringLiteral("/leer/");
    // The session is built directly because no document is produced that could be reopened.
    documents::WordSession session(ui, out.path());
    builders::Bemessungsenden(app, session);
    EXPECT_TRUE(ui.log().filter(QStringLiteral("open: ")).isEmpty());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().front().contains(QStringLiteral("Bemessung.docx")));
    // The wait cursor must be reset even on this early exit.
    EXPECT_FALSE(ui.waitCursor());
}

} // namespace
