#include "docxtest.h"

#include "documents/docxerror.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using documents::Document;
using documents::DocxError;
using documents::DocxPackage;
using namespace docxtest;

namespace {

const char *Photos = "p Fotos\n"
                     "p {{Bild1}}\n"
                     "picture probe.png 20mm 15mm\n"
                     "p [[Text1=Beschreibung]]\n"
                     "p {{Bild7}}Nummer sieben\n";

class MergeTest : public testing::Test {
protected:
    QTemporaryDir dir;
    QString photos = save(QStringLiteral("fotos.docx"), withStyle(build(QString::fromUtf8(Photos))));
    QString png = writePng(dir.filePath(QStringLiteral("foto.png")), 40, 30);

    QString save(const QString &name, const QByteArray &bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // A paragraph style and a numbered list only the inserted document has.
    static QByteArray withStyle(const QByteArray &zip)
    {
        const QByteArray styled = edit(zip, "word/styles.xml", [](std::string &xml) {
            replaceAll(xml, "</w:styles>",
                       R"(<w:style w:type="paragraph" w:styleId="Fotostil"><w:name w:val="Fotostil"/>)"
                       R"(<w:basedOn w:val="Standard"/></w:style></w:styles>)");
        });
        return edit(styled, "word/document.xml", [](std::string &xml) {
            replaceAll(
                xml, "<w:p><w:r><w:t xml:space=\"preserve\">Fotos",
                "<w:p><w:pPr><w:pStyle w:val=\"Fotostil\" /></w:pPr><w:r><w:t xml:space=\"preserve\">Fotos");
        });
    }
};

TEST_F(MergeTest, InsertDocument_BringsBodyMediaStylesAndRenumbersIds)
{
    // GIVEN a report with its own picture and a bookmark Bild1, and the insertion point in mid-paragraph
    Document report = open(
        QStringLiteral("p Bericht {{Bild1}}\npicture probe.png 10mm 10mm\np Anhang: {{NeueSeite}}Schluss"));
    // WHEN the photo document is inserted on a new page
    report.insertDocument(QStringLiteral("NeueSeite"), photos, true);
    // THEN the result is valid and the inserted fields and bookmarks work
    report.setText(QStringLiteral("Text1"), QStringLiteral("Abscheider von oben"));
    report.insertPicture(QStringLiteral("Bild7"), png);
    const QByteArray saved = report.toBytes();
    EXPECT_EQ(problems(saved), QString());
    const std::string xml = part(saved, "word/document.xml");
    EXPECT_LT(xml.find("Anhang:"), xml.find("Fotos"));
    EXPECT_LT(xml.find("Nummer sieben"), xml.find("Schluss")); // the split paragraph's rest follows
    EXPECT_NE(xml.find("<w:pageBreakBefore/>"), std::string::npos);
    EXPECT_NE(part(saved, "word/styles.xml").find("Fotostil"), std::string::npos);
    EXPECT_EQ(Document::fromBytes(saved, {}).text(QStringLiteral("Text1")),
              QStringLiteral("Abscheider von oben"));
    // The report keeps its Bild1; the inserted one with the same name is dropped, as Word does.
    EXPECT_EQ(xml.find("w:name=\"Bild1\""), xml.rfind("w:name=\"Bild1\""));
}

TEST_F(MergeTest, InsertDocument_TwiceIntoTableCell_StaysValid)
{
    Document report = open(QStringLiteral("table 100\n| {{A}}\nend\np {{B}}"));
    report.insertDocument(QStringLiteral("A"), photos);
    report.insertDocument(QStringLiteral("B"), photos);
    EXPECT_EQ(problems(report.toBytes()), QString());
}

TEST_F(MergeTest, InsertDocument_NotADocx_IsAnErrorNamingIt)
{
    Document report = open(QStringLiteral("p {{NeueSeite}}"));
    const QString broken = save(QStringLiteral("kaputt.docx"), "kein zip");
    try {
        report.insertDocument(QStringLiteral("NeueSeite"), broken);
        FAIL() << "no error";
    } catch (const DocxError &error) {
        EXPECT_TRUE(error.message().contains(broken));
    }
}

TEST(RemoveBookmarkRange, RemovesTheSpannedParagraphsAndNothingElse)
{
    // GIVEN a second photo page bracketed by the bookmark Gruppe2
    Document document = open(
        QStringLiteral("p Seite eins {{Bild1}}\n"
                       "bookmark Gruppe2\npagebreak\np Seite zwei {{Bild7}}\ntable 100\n| [[Text7]]\nend\n"
                       "endbookmark Gruppe2\np Ende"));
    // WHEN the range goes
    document.removeBookmarkRange(QStringLiteral("Gruppe2"));
    // THEN the page with its fields and bookmarks is gone, the rest stays valid
    const QByteArray saved = document.toBytes();
    EXPECT_EQ(problems(saved), QString());
    const std::string xml = part(saved, "word/document.xml");
    EXPECT_NE(xml.find("Seite eins"), std::string::npos);
    EXPECT_NE(xml.find("Ende"), std::string::npos);
    for (const char *gone : {"Seite zwei", "Bild7", "Text7", "w:type=\"page\""})
        EXPECT_EQ(xml.find(gone), std::string::npos) << gone;
    EXPECT_FALSE(document.hasField(QStringLiteral("Text7")));
}

TEST(RemoveBookmarkRange, WholeBody_LeavesAParagraphBeforeTheSection)
{
    // GIVEN a bookmark over every paragraph of the body
    const QByteArray zip =
        edit(build(QStringLiteral("bookmark Alles\np a\np b\nendbookmark Alles")), "word/document.xml",
             [](std::string &xml) {
                 replaceAll(xml, R"(<w:bookmarkEnd w:id="0"/><w:p/>)", R"(<w:bookmarkEnd w:id="0"/>)");
             });
    Document document = Document::fromBytes(zip, {});
    document.removeBookmarkRange(QStringLiteral("Alles"));
    const QByteArray saved = document.toBytes();
    EXPECT_EQ(problems(saved), QString());
    EXPECT_NE(part(saved, "word/document.xml").find("<w:p/><w:sectPr>"), std::string::npos);
}

} // namespace

namespace {

TEST_F(MergeTest, InsertDocument_RelationshipToAMissingPart_IsAnErrorNamingIt)
{
    // GIVEN a document whose picture relationship names a part it does not have
    Document source = open(QStringLiteral("p {{Bild1}}\npicture probe.png 10mm 10mm"));
    QByteArray zip = source.toBytes();
    zip = edit(zip, "word/_rels/document.xml.rels",
               [](std::string &xml) { replaceAll(xml, "media/image1.png", "media/fehlt.png"); });
    const QString broken = save(QStringLiteral("lücke.docx"), zip);
    Document report = open(QStringLiteral("p {{Ziel}}"));
    try {
        report.insertDocument(QStringLiteral("Ziel"), broken);
        FAIL() << "no error";
    } catch (const DocxError &error) {
        EXPECT_TRUE(error.message().contains(u"lücke.docx")) << error.message().toStdString();
        EXPECT_TRUE(error.message().contains(u"word/media/fehlt.png")) << error.message().toStdString();
    }
}

TEST_F(MergeTest, InsertDocument_LongChainOfParts_IsCopiedWithoutDeepRecursion)
{
    // GIVEN a document that refers to a part, which refers to the next, as deep as the entry limit allows
    constexpr int Depth = 4900;
    const char *chainType = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/customXml";
    Document source = open(QStringLiteral("p Kette"));
    DocxPackage &package = source.package();
    for (int i = 0; i < Depth; ++i) {
        const std::string name = "word/k" + std::to_string(i) + ".xml";
        package.setBytes(name, "<k/>");
        if (i + 1 < Depth)
            package.addRelationship(name, chainType, "k" + std::to_string(i + 1) + ".xml");
    }
    const std::string id = package.addRelationship("word/document.xml", chainType, "k0.xml");
    QByteArray zip = edit(source.toBytes(), "word/document.xml", [&](std::string &xml) {
        replaceAll(xml, "<w:t xml:space=\"preserve\">Kette</w:t>",
                   "<w:t xml:space=\"preserve\">Kette</w:t><w:fldSimple r:id=\"" + id + "\"/>");
    });
    const QString chain = save(QStringLiteral("kette.docx"), zip);
    // WHEN it is inserted THEN every part arrives and the result is valid
    Document report = open(QStringLiteral("p {{Ziel}}"));
    report.insertDocument(QStringLiteral("Ziel"), chain);
    EXPECT_TRUE(report.package().hasPart("word/k4899.xml"));
}

TEST_F(MergeTest, InsertDocument_BookmarkIdsAtTheIntLimit_StayValid)
{
    const QByteArray zip =
        edit(build(QStringLiteral("p {{Ziel}}")), "word/document.xml",
             [](std::string &xml) { replaceAll(xml, "w:id=\"0\"", "w:id=\"2147483647\""); });
    Document report = Document::fromBytes(zip, {});
    report.insertDocument(QStringLiteral("Ziel"), photos);
    const QByteArray saved = report.toBytes();
    EXPECT_EQ(problems(saved), QString());
    EXPECT_EQ(part(saved, "word/document.xml").find("w:id=\"-"), std::string::npos);
}

TEST_F(MergeTest, InsertDocument_IntoATextBoxSavedTwice_FillsBothCopies)
{
    // GIVEN a text box as Word saves it: once as a drawing, once as its VML fallback
    const QByteArray zip = edit(
        build(QStringLiteral("textbox 50mm 10mm Box {{Ziel}}")), "word/document.xml", [](std::string &xml) {
            const auto begin = xml.find("<w:pict>");
            const auto end = xml.find("</w:pict>") + 9;
            const std::string box = xml.substr(begin, end - begin);
            xml.replace(begin, end - begin,
                        "<mc:AlternateContent><mc:Choice Requires=\"wps\">" + box +
                            "</mc:Choice><mc:Fallback>" + box + "</mc:Fallback></mc:AlternateContent>");
            replaceAll(
                xml, "<w:document ",
                "<w:document xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" ");
        });
    Document report = Document::fromBytes(zip, {});
    // WHEN a clean document goes in at the bookmark inside it
    report.insertDocument(QStringLiteral("Ziel"), photos);
    // THEN the result is valid and both copies of the box hold it
    const QByteArray saved = report.toBytes();
    EXPECT_EQ(problems(saved), QString());
    const std::string xml = part(saved, "word/document.xml");
    const auto fallback = xml.find("<mc:Fallback>");
    ASSERT_NE(fallback, std::string::npos);
    EXPECT_LT(xml.find("Fotos"), fallback);
    EXPECT_NE(xml.find("Fotos", fallback), std::string::npos);
}

} // namespace
