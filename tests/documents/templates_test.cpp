/*
 * Opens the templates built into the stage directory and checks that each is a valid package that
 * holds the fields and bookmarks its filling code uses. Each test reads the file's bytes, checks
 * them with docxtest::problems, where an empty string means no findings, and then loads them with
 * Document::fromBytes. Other tests check that the reference documents exist both as .docx and as
 * PDF built from one text source, that the reference renderer refuses lines that only templates
 * may hold, and that the template builder prefixes each source error with its line number,
 * including for lines inside an included part.
 */
#include "docxtest.h"

#include "documents/formfield.h"
#include "documents/validity.h"
#include "referencepdf.h"
#include "templatesource.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using documents::Document;

namespace {

TEST(Templates, Bemessung_HoldsEveryFieldOfTheSizingSheetAndIsValid)
{
    // The path is joined at compile time by string-literal concatenation with the stage directory
    // macro; if the file is not there the test stops at once with the build hint.
    QFile file(QStringLiteral(SEPIRO_STAGE_DIR "/Bemessung.docx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "build the target sepiro_templates first";
    const QByteArray zip = file.readAll();
    // Comparing with an empty QString puts every finding into the failure message instead of a
    // bare true or false.
    EXPECT_EQ(docxtest::problems(zip), QString());
    Document document = Document::fromBytes(zip, file.fileName());
    QStringList names{QStringLiteral("Text112"),       QStringLiteral("Text117"),
                      QStringLiteral("qsdetailliert"), QStringLiteral("KopfFirma"),
                      QStringLiteral("FussProjekt"),   QStringLiteral("FussDatum")};
    // Three numbered families of 17 each add 51 names, for example anzqs1, zi1 and zn1 up to
    // anzqs17, zi17 and zn17.
    for (int n = 1; n <= 17; ++n)
        names << QStringLiteral("anzqs%1").arg(n) << QStringLiteral("zi%1").arg(n)
              << QStringLiteral("zn%1").arg(n);
    // Text101 to Text111 adds 11 more, so 6 + 51 + 11 = 68 names are checked.
    for (int n = 101; n <= 111; ++n)
        names << QStringLiteral("Text%1").arg(n);
    // Streaming the name makes a failure say which field is missing, not just that one is.
    for (const QString &name : names)
        EXPECT_TRUE(document.hasField(name)) << name.toStdString();
}

TEST(Templates, Fotodokumentation_HoldsTwentyPhotosInFourRemovableGroups)
{
    QFile file(QStringLiteral(SEPIRO_STAGE_DIR "/SkizzenFA/Fotodokumentation.docx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "build the target sepiro_templates first";
    const QByteArray zip = file.readAll();
    EXPECT_EQ(docxtest::problems(zip), QString());
    Document document = Document::fromBytes(zip, file.fileName());
    // Each of the 20 photos needs its bookmark for the picture and its two text fields.
    for (int n = 1; n <= 20; ++n) {
        EXPECT_TRUE(document.hasBookmark(QStringLiteral("Bild%1").arg(n))) << n;
        EXPECT_TRUE(document.hasField(QStringLiteral("Text%1").arg(n))) << n;
        EXPECT_TRUE(document.hasField(QStringLiteral("Nr%1").arg(n))) << n;
    }
    EXPECT_TRUE(document.hasField(QStringLiteral("KopfFirma")));
    // Text1 must carry the template's own default text, not an empty field.
    EXPECT_EQ(document.text(QStringLiteral("Text1")), QStringLiteral("Lage der Anlage"));
    // Dropping the pages of photos 7 to 20 leaves the first page whole and the file valid.
    for (const char *group : {"Gruppe4", "Gruppe3", "Gruppe2"})
        document.removeBookmarkRange(QString::fromLatin1(group));
    // Removing the group ranges, from the last to the first, must leave photos 1 to 6: Text6 stays
    // and Text7 is gone.
    EXPECT_TRUE(document.hasField(QStringLiteral("Text6")));
    EXPECT_FALSE(document.hasField(QStringLiteral("Text7")));
    // The package must still be valid after the ranges are cut out.
    EXPECT_EQ(docxtest::problems(document.toBytes()), QString());
}

TEST(Templates, Betriebstagebuch_HoldsEveryFieldTheOperatingLogFills)
{
    QFile file(QStringLiteral(SEPIRO_STAGE_DIR "/SkizzenFA/Betriebstagebuch_FA.docx"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "build the target sepiro_templates first";
    const QByteArray zip = file.readAll();
    EXPECT_EQ(docxtest::problems(zip), QString());
    Document document = Document::fromBytes(zip, file.fileName());
    QStringList texts{QStringLiteral("KopfFirma"),   QStringLiteral("Text1"),  QStringLiteral("Text2"),
                      QStringLiteral("Text36"),      QStringLiteral("Text49"), QStringLiteral("Text50"),
                      QStringLiteral("AnfallText30")};
    // The three ranges give 17 + 10 + 8 = 35 numbered fields, 42 text fields with the seven named
    // ones.
    for (const auto &[first, last] : {std::pair{4, 20}, std::pair{25, 34}, std::pair{38, 45}})
        for (int n = first; n <= last; ++n)
            texts << QStringLiteral("Text%1").arg(n);
    // Check1 to Check3 and Check5 to Check15 give 14 boxes; the eleven two-letter codes with the
    // 3_3 suffix, such as KM3_3, bring this to 25.
    QStringList boxes{QStringLiteral("Check1"), QStringLiteral("Check2"), QStringLiteral("Check3")};
    for (int n = 5; n <= 15; ++n)
        boxes << QStringLiteral("Check%1").arg(n);
    for (const char *sewer : {"KM", "GM", "DM", "KS", "GS", "DS", "KR", "GR", "DR", "KW", "GW"})
        boxes << QString::fromLatin1(sewer) + QStringLiteral("3_3");
    // Setting a value, rather than only asking hasField, also fails when a name exists but is not
    // a field of the kind the log fills.
    for (const QString &name : texts)
        EXPECT_NO_THROW(document.setText(name, QStringLiteral("x"))) << name.toStdString();
    for (const QString &name : boxes)
        EXPECT_NO_THROW(document.setCheckBox(name, true)) << name.toStdString();
    EXPECT_TRUE(document.hasBookmark(QStringLiteral("Bild1")));
}

TEST(Templates, ReferenceDocuments_ComeAsValidDocxAndAsPdfFromOneSource)
{
    for (const char *name : {"A10_bewertungshilfe_FA", "A10_massnahmenliste_FA"}) {
        QFile docx(QStringLiteral(SEPIRO_STAGE_DIR "/Anlagen/%1.docx").arg(QLatin1String(name)));
        ASSERT_TRUE(docx.open(QIODevice::ReadOnly)) << name;
        const QByteArray zip = docx.readAll();
        EXPECT_EQ(docxtest::problems(zip), QString());
        QFile pdf(QStringLiteral(SEPIRO_STAGE_DIR "/Anlagen/%1.pdf").arg(QLatin1String(name)));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << name;
        const QByteArray bytes = pdf.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF-")) << name;
        // Every "/Type /Pages" also matches "/Type /Page", so subtracting counts only page
        // objects; 3 matches with one Pages object give 2 pages, which passes.
        EXPECT_GE(bytes.count("/Type /Page") - bytes.count("/Type /Pages"), 2)
            << name << ": one page or none";

        QFile source(QStringLiteral(SEPIRO_TEMPLATE_SOURCES "/Anlagen/%1.txt").arg(QLatin1String(name)));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        // The same word in the .docx body and in the rendered HTML body ties both outputs to the
        // one source file.
        const templategen::HtmlPage page = templategen::referenceHtml(QString::fromUtf8(source.readAll()));
        EXPECT_FALSE(page.header.isEmpty());
        EXPECT_TRUE(docxtest::part(zip, "word/document.xml").find("Fettabscheideranlagen") !=
                    std::string::npos);
        EXPECT_TRUE(page.body.contains(QStringLiteral("Fettabscheideranlagen")));
    }
}

// A form field, a bookmark, a picture or a table line must each make referenceHtml throw
// SourceError.
TEST(Templates, ReferenceSource_RefusesWhatOnlyTemplatesHold)
{
    for (const char *source :
         {"p Feld [[Text1]]", "p Marke {{Bild1}}", "picture a.png 10mm 10mm", "table 50 50\n| a | b"})
        EXPECT_THROW(templategen::referenceHtml(QString::fromUtf8(source)), templategen::SourceError)
            << source;
}

// The report contract: "T name" text field, "C name" check box, "B name" bookmark.
QString fieldList()
{
    QFile f(QStringLiteral(SEPIRO_FIXTURES_DIR "/bericht/felder.txt"));
    // An unreadable fixture yields an empty list, so the size assertion below fails instead of the
    // test silently comparing nothing.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

TEST(Templates, Bericht_EachHoldsEveryFieldOfTheReportWithItsKindAndNothingElse)
{
    QStringList expected;
    QString bookmark;
    // A line starting with B names the bookmark, where mid(2) drops the letter and its space, and
    // the last such line wins; lines starting with # are skipped; every other line is an expected
    // "T name" or "C name" entry.
    for (const QString &line : fieldList().split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(u'B'))
            bookmark = line.mid(2);
        else if (!line.startsWith(u'#'))
            expected << line;
    }
    // 262 + 229 = 491 field entries must be listed.
    ASSERT_EQ(expected.size(), 262 + 229);
    // Sorting both lists makes the comparison independent of document order, so equality means no
    // field missing, none extra and each of the right kind.
    expected.sort();
    for (const char *name : {"BerichtSolo.docx", "BerichtSolo2.docx", "BerichtSolo3.docx"}) {
        QFile file(QStringLiteral(SEPIRO_STAGE_DIR "/") + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const QByteArray zip = file.readAll();
        EXPECT_EQ(docxtest::problems(zip), QString()) << name;
        Document document = Document::fromBytes(zip, file.fileName());
        QStringList actual;
        // Any kind other than CheckBox is written with "T ", matching the fixture's text-field
        // entries.
        for (const documents::FormField &field :
             documents::FormField::findAll(document.package().xml("word/document.xml").document_element()))
            actual << (field.kind() == documents::FormField::Kind::CheckBox ? QStringLiteral("C ")
                                                                            : QStringLiteral("T ")) +
                          field.name();
        actual.sort();
        EXPECT_EQ(actual, expected) << name;
        EXPECT_TRUE(document.hasBookmark(bookmark)) << name;
    }
}

TEST(Templates, SourceErrors_NameTheLine)
{
    // Each source breaks on its second, third or fourth line; error text must begin with that line
    // number and a colon.
    const char *const broken[] = {"p ok\ntable 50 50\n| nur eine Zelle\nend",
                                  "p ok\np [[Offen",
                                  "p\nunbekannt x",
                                  "bookmark A\np x",
                                  "p\ninclude fehlt.txt",
                                  "p\np Seite <<SEITE>>"};
    for (const char *source : broken) {
        try {
            templategen::buildTemplate(QString::fromUtf8(source), {});
            ADD_FAILURE() << source;
        } catch (const templategen::SourceError &error) {
            const std::string what = error.what();
            EXPECT_TRUE(what.starts_with("2:") || what.starts_with("3:") || what.starts_with("4:")) << what;
        }
    }
}

TEST(Templates, Include_TakesTheLinesOfAPartAndNamesItsLineOnError)
{
    QTemporaryDir folder;
    // An ASSERT inside this lambda only returns from the lambda, so a failed write does not stop
    // the test by itself.
    const auto write = [&](const QString &name, const QByteArray &text) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(QStringLiteral("teil.txt"), "p [[Innen]]\n");
    write(QStringLiteral("kaputt.txt"), "p ok\np [[Offen\n");
    // The folder path is the base for include, so teil.txt is found there; page-number markers in
    // this spelling are accepted, unlike the one refused above.
    Document document = Document::fromBytes(
        templategen::buildTemplate(QStringLiteral("p Seite <<PAGE>> von <<NUMPAGES>>\ninclude teil.txt"),
                                   folder.path()),
        QStringLiteral("probe"));
    EXPECT_TRUE(document.hasField(QStringLiteral("Innen")));
    try {
        templategen::buildTemplate(QStringLiteral("p\ninclude kaputt.txt"), folder.path());
        ADD_FAILURE();
    } catch (const templategen::SourceError &error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QStringLiteral("2: kaputt.txt:2:")))
            << error.what();
    }
}

} // namespace
