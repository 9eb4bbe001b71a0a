#include "docxtest.h"

#include "core/scriptedui.h"
#include "documents/wordsession.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using documents::Document;
using documents::WordSession;
using namespace docxtest;

namespace {

class WordSessionTest : public testing::Test {
protected:
    QTemporaryDir dir;
    core::ScriptedUi ui;
    QString output = dir.filePath(QStringLiteral("Dokumente/Sepiro 4040"));
    QString templatePath = writeTemplate(QStringLiteral("p [[Da]] [[x:Box]] {{Bild1}}"));
    WordSession::Clock clock = [] { return QDateTime(QDate(2026, 12, 12), QTime(14, 5)); };

    QString writeTemplate(const QString &source)
    {
        QFile file(dir.filePath(QStringLiteral("Vorlage.docx")));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(build(source));
        return file.fileName();
    }
};

TEST_F(WordSessionTest, Finish_WritesAFreshFileEachTimeAndOpensIt)
{
    for (const char *expected :
         {"Pruefbericht_2026-12-12_1405.docx", "Pruefbericht_2026-12-12_1405_2.docx"}) {
        WordSession session(ui, output, clock);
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
    session.insertPicture(QStringLiteral("Bild9"), QStringLiteral("egal.jpg"));
    const QString path = session.finish(QStringLiteral("Bemessung"));
    // The document of what could be filled is still written and shown, as Word left it.
    EXPECT_TRUE(QFile::exists(path));
    ASSERT_EQ(ui.messages().size(), 1);
    const QString message = ui.messages().front();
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
    ui.canOpenFiles = false;
    WordSession session(ui, output, clock);
    ASSERT_TRUE(session.newDocument(templatePath));
    const QString path = session.finish(QStringLiteral("Fotodokumentation"));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().front().contains(QDir::toNativeSeparators(path)));
}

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
