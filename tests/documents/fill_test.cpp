/*
 * Tests the command-line fill. runFill takes --fill, a template, a values file and an output path,
 * applies each line of the values file to the template, writes the output and reports to a text
 * stream. The fixture writes the template and the values into a temporary folder. The tests check
 * exit code 0 for success, 1 for input errors and 2 for wrong arguments.
 */
#include "docxtest.h"

#include "core/textfile.h"
#include "documents/fill.h"

#include <QFile>
#include <QTemporaryDir>

#include <cerrno>

#include <gtest/gtest.h>

using documents::Document;
using namespace docxtest;

namespace {

class FillTest : public testing::Test {
protected:
    // Declared before templatePath, so the folder exists when that member's initializer calls
    // write(), since members initialize in declaration order.
    QTemporaryDir dir;
    // The template has a text field Name, an unticked box Haken, a ticked box Aus, a picture
    // bookmark Bild1, a bookmark range Weg around one paragraph and a bookmark Anhang.
    QString templatePath =
        write(QStringLiteral("vorlage.docx"),
              build(QStringLiteral("p [[Name]] [[ :Haken]] [[x:Aus]]\np {{Bild1}}\n"
                                   "bookmark Weg\np Entfällt\nendbookmark Weg\np {{Anhang}}")));
    QString out = dir.filePath(QStringLiteral("aus.docx"));
    QString errors;
    QTextStream err{&errors};

    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }
    int fill(const QString &values) { return fillBytes(values.toUtf8()); }
    // Takes raw bytes so that tests can feed invalid UTF-8 and exact line endings.
    int fillBytes(const QByteArray &values)
    {
        return documents::runFill(
            {QStringLiteral("--fill"), templatePath, write(QStringLiteral("werte.txt"), values), out}, err);
    }
};

TEST_F(FillTest, EveryKindOfLine_IsApplied)
{
    writePng(dir.filePath(QStringLiteral("foto.png")), 20, 10);
    write(QStringLiteral("anhang.docx"), build(QStringLiteral("p Angehängt [[Innen]]")));
    // Covers a comment, a blank line, an escaped \n and a second = inside a value, a CRLF ending,
    // both box states, a picture (@), an inserted document (<), a field only the inserted document
    // has and a range removal (-).
    const int result = fill(QStringLiteral("# Kommentar\n\n"
                                           "Name=Zeile 1\\nZeile 2 mit = Zeichen\r\n"
                                           "Haken=[x]\n"
                                           "Aus=[ ]\n"
                                           "Bild1=@foto.png\n"
                                           "Anhang=<anhang.docx\n"
                                           "Innen=auch gefüllt\n"
                                           "-Weg\n"));
    ASSERT_EQ(result, 0) << errors.toStdString();
    Document back = Document::fromTemplate(out);
    EXPECT_EQ(back.text(QStringLiteral("Name")), QStringLiteral("Zeile 1\nZeile 2 mit = Zeichen"));
    EXPECT_TRUE(back.isChecked(QStringLiteral("Haken")));
    EXPECT_FALSE(back.isChecked(QStringLiteral("Aus")));
    // Innen exists only in anhang.docx, so filling it shows that the insertion is in place by the
    // time that later line is applied.
    EXPECT_EQ(back.text(QStringLiteral("Innen")), QStringLiteral("auch gefüllt"));
    const QByteArray saved = back.toBytes();
    EXPECT_EQ(problems(saved), QString());
    const std::string xml = part(saved, "word/document.xml");
    EXPECT_NE(xml.find("<w:drawing>"), std::string::npos);
    EXPECT_EQ(xml.find("Entfällt"), std::string::npos);
}

TEST_F(FillTest, Errors_NameTheirLinesAndNoOutputIsWritten)
{
    const int result = fill(QStringLiteral("Name=gut\nkeinGleich\n# x\nFehlt=1\nBild1=@nicht-da.jpg\n"));
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(errors.contains(u"werte.txt:2:")) << errors.toStdString();
    EXPECT_TRUE(errors.contains(u"werte.txt:4: Die Vorlage")) << errors.toStdString();
    EXPECT_TRUE(errors.contains(u"werte.txt:5:")) << errors.toStdString();
    EXPECT_TRUE(errors.contains(u"\"Fehlt\""));
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(FillTest, WrongArguments_AreAUsageError)
{
    EXPECT_EQ(documents::runFill({QStringLiteral("nur.docx")}, err), 2);
    EXPECT_TRUE(errors.contains(u"--fill"));
}

} // namespace

TEST_F(FillTest, LineEndsOfEverySystem_SeparateTheValues)
{
    // Each pass overwrites out, and a lone \r must count as a line end as well.
    for (const char *end : {"\n", "\r\n", "\r"}) {
        const QByteArray values = QByteArray("Name=erste") + end + "Haken=[x]" + end + "Aus=[ ]" + end;
        ASSERT_EQ(fillBytes(values), 0) << errors.toStdString();
        Document back = Document::fromTemplate(out);
        EXPECT_EQ(back.text(QStringLiteral("Name")), QStringLiteral("erste")) << "line end " << int(end[0]);
        EXPECT_TRUE(back.isChecked(QStringLiteral("Haken")));
    }
}

TEST_F(FillTest, InvalidUtf8_IsAnErrorNamingTheLine)
{
    // The literal is split after \xDF because a hex escape would otherwise absorb the following e,
    // which is a hex digit.
    EXPECT_EQ(fillBytes("Name=gut\nAus=Gr\xFC\xDF"
                        "e\n"),
              1);
    EXPECT_TRUE(errors.contains(u"werte.txt:2: kein gültiges UTF-8")) << errors.toStdString();
    EXPECT_FALSE(QFile::exists(out));
}

TEST_F(FillTest, FullDisk_KeepsThePreviousDocumentAndSaysSo)
{
    ASSERT_EQ(fill(QStringLiteral("Name=alt\n")), 0);
    // Yields empty bytes if the first output cannot be read, so the final comparison would then
    // fail.
    const QByteArray previous = [&] {
        QFile f(out);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // Makes the write step fail with ENOSPC, and the reset right after lets later tests write
    // normally.
    core::writefaults::inject(core::writefaults::Step::Write, ENOSPC);
    const int result = fill(QStringLiteral("Name=neu\n"));
    core::writefaults::reset();

    EXPECT_EQ(result, 1);
    EXPECT_TRUE(errors.contains(u"Der Datenträger ist voll")) << errors.toStdString();
    EXPECT_TRUE(errors.contains(out)) << errors.toStdString();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The output from the first run must survive byte for byte.
    EXPECT_EQ(f.readAll(), previous);
}
