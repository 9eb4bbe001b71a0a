/*
 * Drives WordSession against a scripted UI that records the wait cursor, the progress bar,
 * messages and opened files. A session is built from the UI, an output folder and a fixed clock;
 * then come start, newDocument with a template, the fill calls, and finish with a base name, which
 * writes a file named from that clock, opens it and restores the cursor and progress. Problems
 * found while filling are gathered into one message shown at finish. A parameterised suite covers
 * what a PDF converter set on the session may return, and which file the user then gets to see.
 */
#include "docxtest.h"

#include "core/scriptedui.h"
#include "documents/wordsession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using documents::Document;
using documents::WordSession;
using namespace docxtest;

namespace {

class WordSessionTest : public testing::Test {
protected:
    QTemporaryDir dir;
    core::ScriptedUi ui;
    // This folder must not exist beforehand; the broken-template test checks that it is never
    // created.
    QString output = dir.filePath(QStringLiteral("Dokumente/Sepiro 4040"));
    // Members initialise in declaration order, so dir already exists when this calls
    // writeTemplate; the template holds the text field Da and the bookmark Bild1 used below.
    QString templatePath = writeTemplate(QStringLiteral("p [[Da]] [[x:Box]] {{Bild1}}"));
    // A fixed clock keeps names predictable: 12 December 2026 at 14:05 becomes the suffix
    // _2026-12-12_1405.
    WordSession::Clock clock = [] { return QDateTime(QDate(2026, 12, 12), QTime(14, 5)); };

    QString writeTemplate(const QString &source)
    {
        // Each call writes to the same Vorlage.docx, replacing any earlier template.
        QFile file(dir.filePath(QStringLiteral("Vorlage.docx")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(build(source));
        return file.fileName();
    }
};

TEST_F(WordSessionTest, Finish_WritesAFreshFileEachTimeAndOpensIt)
{
    // Two sessions with the same clock: the second finds the first file already there and gets the
    // suffix _2 instead of overwriting it.
    for (const char *expected :
         {"Pruefbericht_2026-12-12_1405.docx", "Pruefbericht_2026-12-12_1405_2.docx"}) {
        WordSession session(ui, output, clock);
        // start turns on the wait cursor and a progress bar with a maximum of 200; advance then
        // moves it to 10.
        session.start(QStringLiteral("MS Word Dokument vorbereiten"), QStringLiteral("Daten..."), 200);
        ASSERT_TRUE(session.newDocument(templatePath));
        session.setText(QStringLiteral("Da"), QStringLiteral("gefüllt"));
        session.advance(10);
        EXPECT_TRUE(ui.waitCursor());
        EXPECT_EQ(ui.progressPosition(), 10);
        const QString path = session.finish(QStringLiteral("Pruefbericht"));
        EXPECT_EQ(path, QDir(output).filePath(QString::fromLatin1(expected)));
        EXPECT_FALSE(ui.waitCursor());
        EXPECT_FALSE(ui.progressVisible());
        EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'\n').toStdString();
        // Reading the written file back shows the filled text reached the disk.
        EXPECT_EQ(Document::fromTemplate(path).text(QStringLiteral("Da")), QStringLiteral("gefüllt"));
    }
}

TEST_F(WordSessionTest, MissingFieldsAndBookmarks_AreReportedTogetherNamingTheTemplate)
{
    WordSession session(ui, output, clock);
    session.start({}, {}, 100);
    ASSERT_TRUE(session.newDocument(templatePath));
    session.setText(QStringLiteral("Fehlt1"), QStringLiteral("x"));
    session.setText(QStringLiteral("Da"), QStringLiteral("trotzdem"));
    session.setCheckBox(QStringLiteral("Fehlt2"), true);
    // The picture file does not exist, yet only the missing bookmark is reported, as the expected
    // message below shows.
    session.insertPicture(QStringLiteral("Bild9"), QStringLiteral("egal.jpg"));
    const QString path = session.finish(QStringLiteral("Bemessung"));
    // The document of what could be filled is still written and shown, as Word left it.
    EXPECT_TRUE(QFile::exists(path));
    ASSERT_EQ(ui.messages().size(), 1);
    const QString message = ui.messages().front();
    // The entries follow the order of the calls, both setText and setCheckBox report as a missing
    // form field, and the successful setText between them does not end collecting.
    EXPECT_EQ(message, QStringLiteral("Fehler beim Ausfüllen der Vorlage \"%1\":\n"
                                      "- Formularfeld \"Fehlt1\" fehlt\n"
                                      "- Formularfeld \"Fehlt2\" fehlt\n"
                                      "- Textmarke \"Bild9\" fehlt")
                           .arg(templatePath));
    EXPECT_FALSE(ui.waitCursor());
    EXPECT_FALSE(ui.progressVisible());
}

TEST_F(WordSessionTest, BrokenTemplate_ShowsOneMessageAndRestoresCursorAndProgress)
{
    QFile broken(dir.filePath(QStringLiteral("Kaputt.docx")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("kein zip");
    broken.close();
    WordSession session(ui, output, clock);
    session.start({}, {}, 100);
    // A file that is not a zip makes newDocument fail; the following setText is then ignored and
    // finish returns an empty path.
    EXPECT_FALSE(session.newDocument(broken.fileName()));
    session.setText(QStringLiteral("Da"), QStringLiteral("x"));
    EXPECT_EQ(session.finish(QStringLiteral("Bemessung")), QString());
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().front().contains(broken.fileName()));
    EXPECT_FALSE(ui.waitCursor());
    EXPECT_FALSE(ui.progressVisible());
    EXPECT_FALSE(QDir(output).exists());
}

TEST_F(WordSessionTest, NoProgramToOpenIt_SaysWhereTheFileIs)
{
    // With no program to open files, the single message must give the path in native separators so
    // the user can find it.
    ui.canOpenFiles = false;
    WordSession session(ui, output, clock);
    ASSERT_TRUE(session.newDocument(templatePath));
    const QString path = session.finish(QStringLiteral("Fotodokumentation"));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().front().contains(QDir::toNativeSeparators(path)));
}

// What a converter does with the written document, and what the user then gets.
struct PdfCase {
    const char *name;
    // Returns the PDF path, or an empty string, and may set error to a reason.
    std::function<QString(const QString &docx, QString *error)> convert;
    bool opensPdf;
    // Tested through its first character, so an empty literal means no message is expected.
    const char *warning; // part of the warning, empty when none
};

class WordSessionPdf : public WordSessionTest, public testing::WithParamInterface<PdfCase> {};

QString pdfBeside(const QString &docx)
{
    // Drops the four letters of "docx" but keeps the dot, so "a.docx" becomes "a.pdf".
    return docx.left(docx.size() - 4) + QStringLiteral("pdf");
}

TEST_P(WordSessionPdf, OpensOnlyAPdfThatIsThereElseWarnsAndOpensTheDocument)
{
    const PdfCase &c = GetParam();
    QStringList converted;
    WordSession session(ui, output, clock);
    // The wrapper records each call and checks that conversion runs only after the .docx is
    // written and while the wait cursor shows.
    session.setPdfConverter([&](const QString &docx, QString *error) {
        converted << docx;
        EXPECT_TRUE(QFile::exists(docx)) << "converted before it was written";
        EXPECT_TRUE(ui.waitCursor()) << "converted without the wait cursor";
        return c.convert(docx, error);
    });
    session.start({}, {}, 100);
    ASSERT_TRUE(session.newDocument(templatePath));
    const QString docx = session.finish(QStringLiteral("Betriebstagebuch"));

    // The converter must run exactly once, on the path finish returns.
    EXPECT_EQ(converted, QStringList{docx});
    EXPECT_TRUE(QFile::exists(docx)) << "the document stays beside the PDF";
    const QStringList opened = ui.log().filter(QStringLiteral("open: "));
    // Exactly one file is opened: the PDF when the case produced a real one, otherwise the
    // document.
    EXPECT_EQ(opened, QStringList{QStringLiteral("open: ") + (c.opensPdf ? pdfBeside(docx) : docx)});
    const QStringList messages = ui.messages();
    if (*c.warning == 0) {
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    } else {
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages.front().contains(QString::fromUtf8(c.warning)))
            << messages.front().toStdString();
        EXPECT_TRUE(messages.front().contains(QDir::toNativeSeparators(docx)))
            << messages.front().toStdString();
    }
    EXPECT_FALSE(ui.waitCursor());
    EXPECT_FALSE(ui.progressVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Conversions, WordSessionPdf,
    testing::Values(PdfCase{"Converted",
                            [](const QString &docx, QString *) {
                                QFile pdf(pdfBeside(docx));
                                // Writes a non-empty PDF and returns its path, or an empty string
                                // if writing fails.
                                return pdf.open(QIODevice::WriteOnly) && pdf.write("%PDF-1.7\n") > 0
                                           ? pdf.fileName()
                                           : QString();
                            },
                            true, ""},
                    PdfCase{"LibreOfficeMissing",
                            [](const QString &, QString *error) {
                                *error = QStringLiteral("LibreOffice ist nicht installiert.");
                                // Returns an empty path with a reason, so the reason becomes the
                                // warning.
                                return QString();
                            },
                            false, "LibreOffice ist nicht installiert."},
                    PdfCase{"FailedWithoutAReason", [](const QString &, QString *) { return QString(); },
                            false, "Das PDF wurde nicht erzeugt."},
                    PdfCase{"ClaimsAPdfThatIsNotThere",
                            [](const QString &docx, QString *) { return pdfBeside(docx); }, false,
                            "fehlt oder ist leer"},
                    PdfCase{"ClaimsAnEmptyPdf",
                            [](const QString &docx, QString *) {
                                // Creates the file with no bytes and claims it, so an empty PDF
                                // must count as a failure too.
                                QFile pdf(pdfBeside(docx));
                                pdf.open(QIODevice::WriteOnly);
                                return pdf.fileName();
                            },
                            false, "fehlt oder ist leer"}),
    [](const testing::TestParamInfo<PdfCase> &info) { return std::string(info.param.name); });

// Leaving scope after start without finish must still restore the cursor and hide the progress
// bar.
TEST_F(WordSessionTest, LeftWithoutFinish_RestoresCursorAndProgress)
{
    {
        WordSession session(ui, output, clock);
        session.start({}, {}, 100);
        EXPECT_TRUE(ui.waitCursor());
    }
    EXPECT_FALSE(ui.waitCursor());
    EXPECT_FALSE(ui.progressVisible());
}

} // namespace
