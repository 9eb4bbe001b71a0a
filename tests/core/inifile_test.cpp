/*
 * Tests the INI profile reader and writer. It covers case-insensitive section and key lookup,
 * quoted values, and edits that keep every other line. It also covers CRLF output in the
 * single-byte code page, refusal of unencodable text, German error messages, and how empty or
 * foreign files are judged. File tests write raw bytes into a temporary folder and read them back
 * raw, so the checks compare exact bytes.
 */
#include "core/inifile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace core;

namespace {

// Returns empty bytes when the file cannot be opened, so a missing file compares equal to an empty
// one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // An ASSERT in a void helper returns only from the helper, not from the calling test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(IniFile, ProfileSemantics)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ini"));
    // The content mixes a comment, a quoted value with a trailing blank, a line without '=' and a
    // blank line. The value is stored as raw code-page bytes and compared as decoded text.
    writeAll(path, "; Kommentar\r\n[User]\r\nFachkundiger = \"Max M\xFCller\" \r\nkaputte "
                   "Zeile\r\n\r\n[Update]\r\nOnStart=x\r\n");
    IniFile ini(path);

    // Section and key match regardless of case, and the quotes and surrounding blanks are dropped
    // from the value.
    EXPECT_EQ(ini.value(QStringLiteral("user"), QStringLiteral("FACHKUNDIGER")),
              QStringLiteral("Max Müller"));
    EXPECT_EQ(ini.value(QStringLiteral("User"), QStringLiteral("Fehlt"), QStringLiteral("d")),
              QStringLiteral("d"));
    // x is not a number, so the default 1 comes back.
    EXPECT_EQ(ini.intValue(QStringLiteral("Update"), QStringLiteral("OnStart"), 1), 1);
    EXPECT_FALSE(ini.hasSection(QStringLiteral("Prufer")));
}

TEST(IniFile, WriteKeepsEveryOtherLineAndUsesCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ini"));
    writeAll(path, "[A]\r\nk=1\r\n; bleibt\r\n\r\n[B]\r\nx=2\r\n");
    IniFile ini(path);
    // A key written in different case is updated in place and takes the new spelling, as K=neu
    // shows. A new key goes after the last non-blank line of its section, before the blank line,
    // and a new section is appended at the end.
    ASSERT_TRUE(ini.write(QStringLiteral("a"), QStringLiteral("K"), QStringLiteral("neu")).ok);
    ASSERT_TRUE(ini.write(QStringLiteral("A"), QStringLiteral("m"), QStringLiteral("ü")).ok);
    ASSERT_TRUE(ini.write(QStringLiteral("C"), QStringLiteral("y"), QStringLiteral("3")).ok);
    EXPECT_EQ(readAll(path),
              QByteArray("[A]\r\nK=neu\r\n; bleibt\r\nm=\xFC\r\n\r\n[B]\r\nx=2\r\n[C]\r\ny=3\r\n"));
}

TEST(IniFile, LookupsFollowEveryChangeAndTheFirstBlockOfASection)
{
    // An empty path gives a profile held in memory and filled by setText.
    IniFile ini{QString()};
    // Ä and ä name one section regardless of case, so the text holds two blocks of it. Lookups
    // read only the first block, so nur from the second block is not found.
    ini.setText(QStringLiteral("[Ä]\nk=1\n[B]\nx=2\n[ä]\nk=doppelt\nnur=zweiter Block\n"));
    EXPECT_EQ(ini.value(QStringLiteral("ä"), QStringLiteral("K")), QStringLiteral("1"));
    EXPECT_FALSE(ini.hasKey(QStringLiteral("Ä"), QStringLiteral("nur")));

    // Into the first block in the middle of the file, at the end of the file, into a new section.
    ini.setValue(QStringLiteral("Ä"), QStringLiteral("m"), QStringLiteral("2"));
    // This goes into the first block even though nur already exists in the second one.
    ini.setValue(QStringLiteral("ä"), QStringLiteral("nur"), QStringLiteral("erster Block"));
    ini.setValue(QStringLiteral("C"), QStringLiteral("y"), QStringLiteral("3"));
    // c matches the section C created one line earlier, so z joins it instead of opening another
    // section.
    ini.setValue(QStringLiteral("c"), QStringLiteral("z"), QStringLiteral("4"));
    ini.setValue(QStringLiteral("B"), QStringLiteral("X"), QStringLiteral("5"));
    EXPECT_EQ(ini.value(QStringLiteral("Ä"), QStringLiteral("nur")), QStringLiteral("erster Block"));
    EXPECT_EQ(ini.value(QStringLiteral("c"), QStringLiteral("Z")), QStringLiteral("4"));
    EXPECT_EQ(ini.value(QStringLiteral("b"), QStringLiteral("x")), QStringLiteral("5"));
    // setText accepted LF line ends, but text() joins lines with CRLF and adds none after the last
    // line.
    EXPECT_EQ(ini.text(),
              QStringLiteral("[Ä]\r\nk=1\r\nm=2\r\nnur=erster Block\r\n[B]\r\nX=5\r\n[ä]\r\nk=doppelt"
                             "\r\nnur=zweiter Block\r\n[C]\r\ny=3\r\nz=4"));
}

TEST(IniFile, RefusesTextTheCodePageCannotHoldAndKeepsTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ini"));
    writeAll(path, "[A]\r\nk=1\r\n");
    IniFile ini(path);
    // The check mark is outside the code page. The write must fail, name that character, and leave
    // the file bytes as they were.
    const auto result = ini.write(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("✓"));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QStringLiteral("✓")));
    EXPECT_EQ(readAll(path), QByteArray("[A]\r\nk=1\r\n"));
}

TEST(IniFile, UnwritableFolderReportsInGerman)
{
    // A file cannot be created under this /proc path, so the write fails.
    IniFile ini(QStringLiteral("/proc/nicht-da/a.ini"));
    const auto result = ini.write(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("v"));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.startsWith(QStringLiteral("Die Datei")));
}

TEST(IniFile, BytesTheCodePageLeavesUndefinedAreWrittenBackUnchanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ini"));
    // These bytes must survive reading and rewriting unchanged when another key is added.
    writeAll(path, "[User]\r\nFirma=A\x81\x8D\x8F\x90\x9D\r\n");
    IniFile ini(path);
    ASSERT_TRUE(ini.write(QStringLiteral("User"), QStringLiteral("Ort"), QStringLiteral("Köln")).ok);
    EXPECT_EQ(readAll(path), QByteArray("[User]\r\nFirma=A\x81\x8D\x8F\x90\x9D\r\nOrt=K\xF6ln\r\n"));
}

TEST(IniFile, EmptyOrForeignFileIsNotUsable)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ini"));
    // Empty, blank-only and unrelated binary content are not usable, while a file holding just a
    // section header is.
    for (const auto &[bytes, usable] : {std::pair{QByteArray(), false},
                                        {QByteArray("\r\n  \r\n"), false},
                                        {QByteArray("PK\x03\x04 Unsinn"), false},
                                        {QByteArray("[A]\r\n"), true}}) {
        writeAll(path, bytes);
        EXPECT_EQ(IniFile(path).isUsable(), usable) << bytes.toStdString();
    }
    // A missing file is not usable either.
    EXPECT_FALSE(IniFile(dir.filePath(QStringLiteral("fehlt.ini"))).isUsable());
}
