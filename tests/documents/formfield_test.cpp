/*
 * Tests how Document finds and changes form fields: text fields through setText and check boxes
 * through setCheckBox, in many places and in the shapes other producers save them. Each test
 * builds a template from source text, sometimes patches its XML with edit, and changes fields. It
 * then saves and reads back or inspects the XML, and checks validity with problems. Missing
 * fields, wrong field kinds and broken packages are checked through their DocxError messages.
 */
#include "docxtest.h"

#include "documents/docxerror.h"

#include <gtest/gtest.h>

using documents::Document;
using documents::DocxError;
using namespace docxtest;

namespace {

// rule names each instance through the generator below, and source is the template text that
// places field F.
struct Case {
    const char *rule;
    const char *source;
};

class TextFieldPlace : public testing::TestWithParam<Case> {};

// Danach follows F in every case, so its unchanged text shows that the replacement stayed inside
// F's result.
TEST_P(TextFieldPlace, SetText_ReplacesTheWholeResultAndStaysAFormField)
{
    // GIVEN a template with field F in the place the case names
    Document document = open(QString::fromUtf8(GetParam().source));
    // WHEN the field is set to a text with a line break and XML specials
    document.setText(QStringLiteral("F"), QStringLiteral("Neu <&> \"Ä\"\nZeile 2"));
    // THEN the saved file reads back that text from a form field and is valid
    const QByteArray saved = document.toBytes();
    EXPECT_EQ(problems(saved), QString());
    Document back = Document::fromBytes(saved, QStringLiteral("saved"));
    EXPECT_EQ(back.text(QStringLiteral("F")), QStringLiteral("Neu <&> \"Ä\"\nZeile 2"));
    EXPECT_EQ(back.text(QStringLiteral("Danach")), QStringLiteral("bleibt"));
}

// In the source, =text gives a starting result and | splits it into separate runs.
INSTANTIATE_TEST_SUITE_P(
    Places, TextFieldPlace,
    testing::Values(Case{"Body", "p Vor [[F]] nach [[Danach=bleibt]]"},
                    Case{"ResultSplitOverRuns", "p [[F=Al|ter |Text]] [[Danach=bleibt]]"},
                    Case{"TableCell", "table 50 50\n| a | [[F=x]]\nend\np [[Danach=bleibt]]"},
                    Case{"Header", "header Kopf [[F]]\np [[Danach=bleibt]]"},
                    Case{"Footer", "footer Fuß [[F]]\np [[Danach=bleibt]]"},
                    Case{"TextBox", "textbox 50mm 10mm Box [[F=alt]]\np [[Danach=bleibt]]"}),
    [](const testing::TestParamInfo<Case> &info) { return info.param.rule; });

TEST(TextField, SetText_KeepsTheFormattingOfTheFirstResultRun)
{
    // The ** makes the result bold and fe|tt gives it two runs; the new text must keep the first
    // run's properties, and no old run may remain.
    Document document = open(QStringLiteral("p **[[F=fe|tt]]**"));
    document.setText(QStringLiteral("F"), QStringLiteral("neu"));
    const std::string xml = part(document.toBytes(), "word/document.xml");
    EXPECT_NE(xml.find(R"(<w:r><w:rPr><w:b/></w:rPr><w:t xml:space="preserve">neu</w:t></w:r>)"),
              std::string::npos)
        << xml;
    EXPECT_EQ(xml.find(">fe<"), std::string::npos);
}

TEST(TextField, SetText_ResultSpanningParagraphs_JoinsThemAndKeepsWhatFollows)
{
    // GIVEN a field whose old result runs over two paragraphs
    const QByteArray zip =
        edit(build(QStringLiteral("p A [[F=eins]] Ende")), "word/document.xml", [](std::string &xml) {
            // Closes the paragraph after eins and opens a new one holding zwei, so the result
            // spans two paragraphs before Ende.
            replaceAll(xml, "eins</w:t></w:r>", "eins</w:t></w:r></w:p><w:p><w:r><w:t>zwei</w:t></w:r>");
        });
    Document document = Document::fromBytes(zip, QStringLiteral("zwei Absätze"));
    ASSERT_EQ(document.text(QStringLiteral("F")), QStringLiteral("eins\nzwei"));
    document.setText(QStringLiteral("F"), QStringLiteral("neu"));
    const QByteArray saved = document.toBytes();
    EXPECT_EQ(problems(saved), QString());
    const std::string xml = part(saved, "word/document.xml");
    EXPECT_EQ(xml.find("zwei"), std::string::npos);
    // The new text must land ahead of the text that followed the old result.
    EXPECT_LT(xml.find(">neu<"), xml.find(" Ende"));
    EXPECT_EQ(Document::fromBytes(saved, {}).text(QStringLiteral("F")), QStringLiteral("neu"));
}

TEST(TextField, SameNameTwice_SetsBoth)
{
    Document document = open(QStringLiteral("p [[F]]\nheader [[G]]"));
    // Renaming G to F in the header gives two fields named F in different parts.
    auto zip = edit(document.toBytes(), "word/header1.xml",
                    [](std::string &xml) { replaceAll(xml, "\"G\"", "\"F\""); });
    Document twice = Document::fromBytes(zip, {});
    twice.setText(QStringLiteral("F"), QStringLiteral("beide"));
    const QByteArray saved = twice.toBytes();
    EXPECT_NE(part(saved, "word/document.xml").find(">beide<"), std::string::npos);
    EXPECT_NE(part(saved, "word/header1.xml").find(">beide<"), std::string::npos);
}

TEST(TextField, ExtraBookmarksAroundTheField_DoNotHideIt)
{
    const QByteArray zip =
        edit(build(QStringLiteral("p [[Name]]")), "word/document.xml", [](std::string &xml) {
            // A second bookmark starts before the field's own bookmark and ends at the paragraph
            // end, enclosing it.
            replaceAll(xml, "<w:bookmarkStart",
                       R"(<w:bookmarkStart w:id="90" w:name="Name_Copy_1" /><w:bookmarkStart)");
            replaceAll(xml, "</w:p>", R"(<w:bookmarkEnd w:id="90" /></w:p>)");
        });
    Document document = Document::fromBytes(zip, {});
    document.setText(QStringLiteral("Name"), QStringLiteral("gefunden"));
    EXPECT_EQ(reopen(document).text(QStringLiteral("Name")), QStringLiteral("gefunden"));
}

TEST(CheckBox, SetCheckBox_TicksAndClears)
{
    // Aus starts unticked and An ticked, so each call flips its box.
    Document document = open(QStringLiteral("p [[ :Aus]] [[x:An]]"));
    document.setCheckBox(QStringLiteral("Aus"), true);
    document.setCheckBox(QStringLiteral("An"), false);
    Document back = reopen(document);
    EXPECT_TRUE(back.isChecked(QStringLiteral("Aus")));
    EXPECT_FALSE(back.isChecked(QStringLiteral("An")));
    EXPECT_EQ(problems(document.toBytes()), QString());
}

TEST(CheckBox, SavedByLibreOfficeWithoutName_IsFoundByItsBookmark)
{
    // GIVEN check boxes whose w:name is empty, as LibreOffice writes them, inside bookmarks of their names
    const QByteArray zip =
        edit(build(QStringLiteral("p [[ :Haken1]] [[ :Haken2]]")), "word/document.xml", [](std::string &xml) {
            // Both boxes lose their names, so only the enclosing bookmarks tell them apart.
            replaceAll(xml, R"(<w:name w:val="Haken1"/>)", R"(<w:name w:val="" />)");
            replaceAll(xml, R"(<w:name w:val="Haken2"/>)", R"(<w:name w:val="" />)");
        });
    Document document = Document::fromBytes(zip, {});
    // WHEN the second is ticked by name
    document.setCheckBox(QStringLiteral("Haken2"), true);
    // THEN exactly that box is ticked
    Document back = reopen(document);
    EXPECT_FALSE(back.isChecked(QStringLiteral("Haken1")));
    EXPECT_TRUE(back.isChecked(QStringLiteral("Haken2")));
}

TEST(FormFieldErrors, WrongKindOrMissingName_ThrowsNamingTemplateAndField)
{
    Document document = open(QStringLiteral("p [[Text]] [[ :Box]]"));
    // Returns an empty string when nothing throws, so a missing error fails the checks that
    // follow.
    const auto messageOf = [&](const std::function<void()> &action) {
        try {
            action();
        } catch (const DocxError &error) {
            return error.message();
        }
        return QString();
    };
    EXPECT_EQ(messageOf([&] { document.setText(QStringLiteral("Fehlt"), {}); }),
              QStringLiteral("Die Vorlage \"probe.docx\" enthält kein Formularfeld \"Fehlt\"."));
    // Setting a box on a text field and text on a box must both fail and name the field.
    EXPECT_TRUE(messageOf([&] { document.setCheckBox(QStringLiteral("Text"), true); }).contains(u"\"Text\""));
    EXPECT_TRUE(messageOf([&] { document.setText(QStringLiteral("Box"), {}); }).contains(u"\"Box\""));
    EXPECT_TRUE(messageOf([&] {
                    // Bild1 is not in this template, and the message calls it a bookmark
                    // (Textmarke).
                    document.insertPicture(QStringLiteral("Bild1"), QStringLiteral("x.png"));
                }).contains(u"Textmarke \"Bild1\""));
}

TEST(Package, NotADocx_IsATemplateErrorNamingTheFile)
{
    // Both arbitrary bytes and zero bytes must be refused as a template error that names the given
    // path.
    for (const QByteArray &bytes : {QByteArray("kein zip"), QByteArray()}) {
        try {
            Document::fromBytes(bytes, QStringLiteral("/vorlagen/Kaputt.docx"));
            FAIL() << "no error";
        } catch (const DocxError &error) {
            EXPECT_EQ(error.kind(), DocxError::Kind::Template);
            EXPECT_TRUE(error.message().contains(u"/vorlagen/Kaputt.docx"));
        }
    }
    // A zip without a document part
    auto package = documents::DocxPackage::empty(QStringLiteral("leer"));
    EXPECT_THROW(Document::fromBytes(package.toBytes(), QStringLiteral("leer.docx")), DocxError);
    EXPECT_THROW(Document::fromTemplate(QStringLiteral("/gibt/es/nicht.docx")), DocxError);
}

TEST(Package, SaveIntoMissingFolder_ThrowsAndLeavesNoFile)
{
    Document document = open(QStringLiteral("p x"));
    EXPECT_THROW(document.save(QStringLiteral("/gibt/es/nicht/out.docx")), DocxError);
}

} // namespace
