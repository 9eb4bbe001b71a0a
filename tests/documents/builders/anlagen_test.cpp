/*
 * Tests the two appendix documents (Bewertungshilfe and Maßnahmenliste) through their Word and PDF
 * exports. The App runs over a ScriptedUi, which records messages, shown windows and the wait
 * cursor, so each result is read from that log rather than from real dialogs. The fixture points
 * ProgramFolder at the staged build directory, where the reference appendix files are found. One
 * test swaps in an empty folder so that every command takes its missing-file path.
 */
#include "documents/builders/anlagen.h"

#include "app/app.h"
#include "app/form1.h"
#include "areas/pdfanzeigeform.h"
#include "core/scriptedui.h"
#include "documents/docxdocument.h"
#include "documents/wordsession.h"

#include "reopen.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace app;

namespace {

class Anlagen : public testing::Test {
protected:
    Anlagen() { app.inspection().context.ProgramFolder = QStringLiteral(SEPIRO_STAGE_DIR "/"); }

    core::ScriptedUi ui;
    App app{ui};
    QTemporaryDir out;
};

TEST_F(Anlagen, WordExport_IsANewDocumentWithTheReferenceContent)
{
    // Each appendix is built into a new document that is saved and reopened. The check therefore
    // reads the written word/document.xml, and finding the heading there shows the reference
    // content was carried over.
    for (const auto &[anlage, heading] : {std::pair{documents::builders::Anlage::Bewertungshilfe,
                                                    "Bewertungshilfe für die Generalinspektion"},
                                          std::pair{documents::builders::Anlage::Massnahmenliste,
                                                    "Maßnahmenliste für Fettabscheideranlagen"}}) {
        // The log is cleared on each pass, so the wait-cursor check only sees the export just
        // made.
        ui.clearLog();
        documents::Document document = buildAndReopen(ui, out, [&](documents::WordSession &session) {
            documents::builders::AnlageWordExport(app.sources(), anlage, session);
        });
        const QString xml = QString::fromStdString(document.package().bytes("word/document.xml"));
        EXPECT_TRUE(xml.contains(QString::fromUtf8(heading))) << heading;
        EXPECT_FALSE(ui.waitCursor());
    }
}

TEST_F(Anlagen, BothMenuEntriesOfACommandBehaveAlike)
{
    QTemporaryDir empty; // no Anlagen folder: the Word commands report the missing file
    app.inspection().context.ProgramFolder = empty.path() + u'/';
    TForm1 &f = app.form1();
    // Each tuple pairs a menu item with its twin in the other menu, plus the file name the error
    // message has to mention.
    const std::tuple<core::MenuItem *, core::MenuItem *, const char *> twins[] = {
        {&f.MSWordExport1, &f.PDFExport3, "A10_bewertungshilfe_FA.docx"},
        {&f.PDFExport1, &f.PDFExport4, "A10_bewertungshilfe_FA.pdf"},
        {&f.MSWordExport2, &f.MSWordExport3, "A10_massnahmenliste_FA.docx"},
        {&f.PDFExport2, &f.PDFExport5, "A10_massnahmenliste_FA.pdf"}};
    for (const auto &[report, help, file] : twins) {
        ui.clearLog();
        // With no Anlagen folder both clicks fail. Equal message lists show the twins run the same
        // command, and exactly one message naming the file is required.
        report->userClick();
        const QStringList first = ui.messages();
        ui.clearLog();
        help->userClick();
        EXPECT_EQ(ui.messages(), first) << report->name().toStdString();
        ASSERT_EQ(first.size(), 1) << report->name().toStdString();
        EXPECT_TRUE(first[0].contains(QLatin1String(file))) << first[0].toStdString();
        EXPECT_FALSE(ui.waitCursor());
    }
}

TEST_F(Anlagen, PdfExport_ShowsTheReferencePdfInThePdfView)
{
    // PDFExport1 and PDFExport5 belong to different menus and different appendices, so one test
    // covers both the command mapping and the path handed to the PDF view.
    app.form1().PDFExport1.userClick();
    EXPECT_EQ(app.pdfAnzeige().WebBrowser1.path(),
              QStringLiteral(SEPIRO_STAGE_DIR "/Anlagen/A10_bewertungshilfe_FA.pdf"));
    app.form1().PDFExport5.userClick();
    EXPECT_EQ(app.pdfAnzeige().WebBrowser1.path(),
              QStringLiteral(SEPIRO_STAGE_DIR "/Anlagen/A10_massnahmenliste_FA.pdf"));
    // Two "show: " entries mean the PDF window was shown once per click, and no error message may
    // appear.
    EXPECT_EQ(ui.log().filter(QStringLiteral("show: ")).size(), 2);
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
}

} // namespace
