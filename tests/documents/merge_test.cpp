#include "docxtest.h"

#include "documents/docxerror.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using documents::Document;
using documents::DocxError;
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
            replaceAll(xml, "<w:p><w:r><w:t xml:space=\"preserve\">Fotos",
                       "<w:p><w:pPr><w:pStyle w:val=\"Fotostil\" /></w:pPr><w:r><w:t xml:space=\"preserve\">Fotos");
        });
    }
};

TEST_F(MergeTest, InsertDocument_BringsBodyMediaStylesAndRenumbersIds)
{
    // GIVEN a report with its own picture and a bookmark Bild1, and the insertion point in mid-paragraph
    Document report = open(QStringLiteral("p Bericht {{Bild1}}\npicture probe.png 10mm 10mm\np Anhang: {{NeueSeite}}Schluss"));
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
    EXPECT_EQ(Document::fromBytes(saved, {}).text(QStringLiteral("Text1")), QStringLiteral("Abscheider von oben"));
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
    Document document = open(QStringLiteral("p Seite eins {{Bild1}}\n"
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
    const QByteArray zip = edit(build(QStringLiteral("bookmark Alles\np a\np b\nendbookmark Alles")), "word/document.xml",
                                [](std::string &xml) { replaceAll(xml, R"(<w:bookmarkEnd w:id="0"/><w:p/>)", R"(<w:bookmarkEnd w:id="0"/>)"); });
    Document document = Document::fromBytes(zip, {});
    document.removeBookmarkRange(QStringLiteral("Alles"));
    const QByteArray saved = document.toBytes();
    EXPECT_EQ(problems(saved), QString());
    EXPECT_NE(part(saved, "word/document.xml").find("<w:p/><w:sectPr>"), std::string::npos);
}

} // namespace
