// Documents as an attacker or a damaged disk would hand them over: every failure
// is a DocxError naming the file, and nothing costs more than the limits allow.
#include "docxtest.h"

#include "documents/docxerror.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using documents::Document;
using documents::DocxError;
using documents::DocxPackage;
using namespace docxtest;

namespace {

// The message of the DocxError `action` throws; any other outcome fails the test.
template <typename Action> QString docxErrorOf(Action action)
{
    try {
        action();
    } catch (const DocxError &error) {
        return error.message();
    } catch (const std::exception &error) {
        ADD_FAILURE() << "not a DocxError: " << error.what();
        return {};
    }
    ADD_FAILURE() << "no error";
    return {};
}

QByteArray withPart(const std::string &name, std::string data)
{
    // Starts from a minimal valid document; setBytes stores the part under whatever name it is
    // given, so any refusal has to come from reading it back.
    Document document = Document::fromBytes(build(QStringLiteral("p x")), {});
    document.package().setBytes(name, std::move(data));
    return document.toBytes();
}

class UnsafeEntryName : public testing::TestWithParam<const char *> {};

} // namespace

TEST_P(UnsafeEntryName, IsRefused)
{
    const QByteArray zip = withPart(GetParam(), "x");
    // Each name is written as an entry, and reading must reject it with a message naming both the
    // file and the reason.
    const QString message = docxErrorOf([&] { Document::fromBytes(zip, QStringLiteral("fremd.docx")); });
    EXPECT_TRUE(message.contains(u"fremd.docx")) << message.toStdString();
    EXPECT_TRUE(message.contains(u"unzulässiger Eintragsname")) << message.toStdString();
}

// Covers parent steps, a leading slash, a backslash, a drive letter and a ./ prefix.
INSTANTIATE_TEST_SUITE_P(Package, UnsafeEntryName,
                         testing::Values("../../x", "word/../../x", "/etc/x", "word\\x.xml", "C:/x", "./x"));

TEST(Package, ZipBomb_IsRefusedBeforeItIsInflated)
{
    // 20 MB of one letter deflate to about 20 KB: far beyond any real part's ratio.
    const QByteArray zip = withPart("word/bombe.xml", std::string(20 << 20, 'a'));
    // Confirms the packed file really is small, so only the size after unpacking can trigger the
    // refusal.
    ASSERT_LT(zip.size(), 200 * 1024);
    const QString message = docxErrorOf([&] { Document::fromBytes(zip, QStringLiteral("bombe.docx")); });
    EXPECT_TRUE(message.contains(u"bombe.docx")) << message.toStdString();
    EXPECT_TRUE(message.contains(u"word/bombe.xml ist entpackt zu groß")) << message.toStdString();
}

TEST(Package, TooManyEntries_AreRefused)
{
    Document document = Document::fromBytes(build(QStringLiteral("p x")), {});
    // Together with the template's own parts, this passes 10000 entries.
    for (int i = 0; i < 10000; ++i)
        document.package().setBytes("word/t" + std::to_string(i) + ".xml", "<t/>");
    const QByteArray zip = document.toBytes();
    const QString message = docxErrorOf([&] { Document::fromBytes(zip, QStringLiteral("viele.docx")); });
    EXPECT_TRUE(message.contains(u"mehr als 10000 Einträge")) << message.toStdString();
}

TEST(Package, AMissingPart_IsADocxError)
{
    Document document = Document::fromBytes(build(QStringLiteral("p x")), QStringLiteral("a.docx"));
    // bytes() on an absent part must throw a DocxError that names the part.
    EXPECT_TRUE(docxErrorOf([&] { document.package().bytes("word/fehlt.xml"); }).contains(u"word/fehlt.xml"));
}

TEST(Package, ZipWithALyingSize_IsRefused)
{
    // The central directory claims 4 GB for the document part.
    QByteArray zip = build(QStringLiteral("p x"));
    const QByteArray central("PK\x01\x02", 4);
    const QByteArray name("word/document.xml");
    // Steps through every central directory header by its signature; in the ZIP layout the entry
    // name starts at offset 46 and the uncompressed size sits at offset 24.
    for (qsizetype at = zip.indexOf(central); at >= 0; at = zip.indexOf(central, at + 4)) {
        if (zip.mid(at + 46, name.size()) == name)
            zip.replace(at + 24, 4, QByteArray("\xF0\xFF\xFF\xFF", 4));
    }
    const QString message = docxErrorOf([&] { Document::fromBytes(zip, QStringLiteral("lügt.docx")); });
    // Only the file name is checked, since the exact wording depends on where the lie is caught.
    EXPECT_TRUE(message.contains(u"lügt.docx")) << message.toStdString();
}

TEST(Document, AbsurdPageSize_GivesAPictureThatFitsWordsLimits)
{
    QTemporaryDir dir;
    const QByteArray zip =
        edit(build(QStringLiteral("p {{Bild}}")), "word/document.xml", [](std::string &xml) {
            // Replaces the value of the first w:w attribute with the largest 64-bit integer.
            const auto at = xml.find("w:w=\"") + 5;
            xml.replace(at, xml.find('"', at) - at, "9223372036854775807");
        });
    Document document = Document::fromBytes(zip, {});
    // A 3000 by 10 pixel picture is far wider than tall, so its width is the side that meets the
    // page limit.
    document.insertPicture(QStringLiteral("Bild"),
                           writePng(dir.filePath(QStringLiteral("breit.png")), 3000, 10));
    const std::string xml = part(document.toBytes(), "word/document.xml");
    const auto at = xml.find("<wp:extent cx=\"") + 15;
    const long long width = std::stoll(xml.substr(at, xml.find('"', at) - at));
    // A positive width shows that no overflow wrapped to a negative; the upper bound is 31680
    // twips at 635 EMU per twip.
    EXPECT_GT(width, 0);
    EXPECT_LE(width, 31680LL * 635);
}
