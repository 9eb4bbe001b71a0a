/*
 * Tests the inspection report written by SendennachMSWordnurBericht and the print dialog that
 * starts it. Most tests set up state either by running text scripts through ScriptDriver or by
 * setting form controls and inspection state directly, then build through buildAndReopen and read
 * form fields back from the saved document. fieldValues flattens every field into "Name=value"
 * lines, which expectFields compares with golden tables in the fixtures folder. The two dialog
 * tests go through the menu instead: one checks the proposed deadline, the other the full click
 * path into the documents folder.
 */
#include "documents/builders/bericht.h"

#include "app/app.h"
#include "app/form1.h"
#include "app/scriptdriver.h"
#include "areas/abscheideranlageform.h"
#include "areas/bilderform.h"
#include "areas/zustandform.h"
#include "core/scriptedui.h"
#include "documents/docxdocument.h"
#include "documents/formfield.h"
#include "documents/forms/drucken.h"
#include "documents/wordsession.h"

#include "app/startenv.h"
#include "fakes/standardtexts.h"
#include "golden.h"
#include "reopen.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace app;
using documents::Document;

namespace {

QString fixture(const QString &name)
{
    QFile f(QStringLiteral(SEPIRO_FIXTURES_DIR "/bericht/") + name);
    // An unreadable fixture yields an empty string, so a missing script shows up as failing
    // assertions rather than an error here.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Every form field of the body as "Name=text" or "Name=[x]" / "Name=[ ]", in document
// order; a text field the report left alone shows "(Vorlage)".
QStringList fieldValues(Document &document)
{
    QStringList lines;
    // A text field still holding five en spaces (U+2002) is treated as untouched template content.
    const QString untouched = QString(5, QChar(0x2002));
    for (const documents::FormField &field :
         documents::FormField::findAll(document.package().xml("word/document.xml").document_element())) {
        // Checkboxes print their ticked state and every other kind prints its text. Lines follow
        // the order in which findAll returns the fields of the body.
        if (field.kind() == documents::FormField::Kind::CheckBox)
            lines << field.name() + (field.isChecked() ? QStringLiteral("=[x]") : QStringLiteral("=[ ]"));
        else
            lines << field.name() + u'=' +
                         (field.text() == untouched ? QStringLiteral("(Vorlage)") : field.text());
    }
    return lines;
}

class Bericht : public testing::Test {
protected:
    Bericht()
    {
        // Fixed templates, project name and date stamp keep the golden tables independent of the
        // run; photos go to a per-test temp folder.
        app.inspection().context.TemplatesFolder = QStringLiteral(SEPIRO_STAGE_DIR);
        app.inspection().context.PhotoFolder = photos.path() + u'/';
        app.inspection().context.ProjectFileName = QStringLiteral("Kantine");
        app.inspection().context.ReportDateStamp = QStringLiteral("20261212");
        useStandardTexts(app.inspection().context);
        app.drucken().Berichtsvorlage = QStringLiteral("BerichtSolo.docx");
    }

    void run(const QString &script)
    {
        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        ScriptDriver driver(app, ui, outStream, errStream);
        // A nonzero result fails the test and prints what the script wrote to its error stream.
        ASSERT_EQ(driver.run(script.split(u'\n')), 0) << err.toStdString();
    }

    // areas::Required NS 4 and 400 l from a kitchen calculation by waste water.
    void sizing(int installedNS, int installedVolume)
    {
        inspection::SizingState &s = app.inspection().sizing;
        s.requiredNS = 4;
        s.requiredVolume = 400;
        s.Qs = 1.6;
        s.fd = 1;
        s.ft = 1.3;
        s.fr = 1.5;
        s.x = 3.12;
        s.V = 1500;
        s.t = 8;
        // Against the required NS 4 and 400 l: sizing(4, 2500) passes both checks, sizing(2, 200)
        // fails both, and sizing(2, 2500) fails only the NS check.
        app.inspection().published.NenngroesseNS = installedNS;
        app.inspection().published.SchlammfangInhalt = installedVolume;
    }

    // A photo loaded into slot n and not saved yet: the report takes it all the same.
    void photo(int n)
    {
        // A small solid-colour JPEG encoded in memory is enough. It gets a zero-padded name such
        // as "0007.jpg" for slot 7, and the check indexes slot n - 1 because the slots array
        // starts at zero.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(image.save(&buffer, "JPG"));
        app.bilder().loadPhoto(n, jpeg, QStringLiteral("%1.jpg").arg(n, 4, 10, QChar(u'0')));
        ASSERT_TRUE(app.inspection().photos[std::size_t(n - 1)].isFilled());
    }

    Document build()
    {
        return buildAndReopen(ui, out, [this](documents::WordSession &session) {
            documents::builders::SendennachMSWordnurBericht(app.sources(), session);
        });
    }

    // The report's values compared with the expected table.
    static void expectFields(Document &report, const QString &name)
    {
        // The lines are joined with a trailing newline and compared byte for byte with the stored
        // table.
        expectGolden(QStringLiteral(SEPIRO_FIXTURES_DIR "/bericht/") + name,
                     (fieldValues(report).join(u'\n') + u'\n').toUtf8());
    }

    core::ScriptedUi ui;
    App app{ui};
    QTemporaryDir out;
    QTemporaryDir photos;
};

TEST_F(Bericht, WithoutDefects_MatchesItsExpectedTable)
{
    run(fixture(QStringLiteral("kopf.txt")) + u'\n' + fixture(QStringLiteral("mangelfrei.txt")));
    sizing(4, 2500);
    // Index 0 leaves BefristungVorschlag unfilled, which is checked below as "(Vorlage)".
    app.drucken().BefristungComboBox.setIndex(0);
    Document report = build();
    expectFields(report, QStringLiteral("mangelfrei.expected"));
    // THEN the dialog's default ticks stand and no deadline is proposed
    for (const char *ticked : {"Bedenken", "Plan", "BemessungBericht", "Protokolle", "Fotos", "Fachkunde",
                               "Kallibrierung", "OhneMangel", "AnlageVollOK", "MessBeidesOK"})
        EXPECT_TRUE(report.isChecked(QString::fromUtf8(ticked))) << ticked;
    for (const char *clear : {"Stilllegensofort", "MitMangel", "NachprüfungJa"})
        EXPECT_FALSE(report.isChecked(QString::fromUtf8(clear))) << clear;
    EXPECT_TRUE(fieldValues(report).contains(QStringLiteral("BefristungVorschlag=(Vorlage)")));
    // AND chapter 7 ticks only the rows without finding of sludge trap, separator and sampling
    QStringList condition;
    // Collects ticked fields whose names end in "7_" and one digit, with the "=[x]" suffix cut
    // off.
    for (const QString &line : fieldValues(report))
        if (line.endsWith(QLatin1String("=[x]")) &&
            line.contains(QRegularExpression(QStringLiteral("7_\\d="))))
            condition << line.chopped(4);
    EXPECT_EQ(condition,
              (QStringList{QStringLiteral("InnenMangelfrei7_1"), QStringLiteral("EinbauMängelfrei7_1"),
                           QStringLiteral("AbdeckMängelfrei7_1"), QStringLiteral("InnenMangelfrei7_2"),
                           QStringLiteral("EinbauMängelfrei7_2"), QStringLiteral("AbdeckMängelfrei7_2"),
                           QStringLiteral("EinbauMängelfrei7_4")}));
}

TEST_F(Bericht, WithDefectsEverywhere_MatchesItsExpectedTable)
{
    run(fixture(QStringLiteral("kopf.txt")) + u'\n' + fixture(QStringLiteral("maengel.txt")));
    sizing(2, 200);
    // With index 4 the proposal field is expected to read "3 Monate".
    app.drucken().BefristungComboBox.setIndex(4);
    Document report = build();
    expectFields(report, QStringLiteral("maengel.expected"));
    // THEN "nicht vorhanden" ticks the box of "fehlt" and names the authority
    EXPECT_TRUE(report.isChecked(QStringLiteral("Ordnung5fehlt")));
    EXPECT_EQ(report.text(QStringLiteral("Klasse2_4")), QStringLiteral("erheblicher Mangel"));
    EXPECT_EQ(report.text(QStringLiteral("Frist2_4")),
              QStringLiteral("Weitere Vorhergehensweise mit Behörde klären"));
    // AND the condition codes follow their lists, the shaft cover with "EM" and two blanks
    EXPECT_EQ(report.text(QStringLiteral("KlasseEinbau17_3")), QStringLiteral("GM, 6 Monate"));
    EXPECT_EQ(report.text(QStringLiteral("KlasseEinbau17_4")), QStringLiteral("EM  1 Monat"));
    EXPECT_EQ(report.text(QStringLiteral("BefristungVorschlag")), QStringLiteral("3 Monate"));
    for (const char *ticked :
         {"MitMangel", "NachprüfungJa", "MessBeidesnichtOK", "AnlagenichtVollOk", "Stilllegensofort"})
        EXPECT_TRUE(report.isChecked(QString::fromUtf8(ticked))) << ticked;
    EXPECT_FALSE(report.isChecked(QStringLiteral("Bedenken")));
}

TEST_F(Bericht, ArrangementPrompt_WritesTheCompactUnitAndTicksNoArrangement)
{
    // Arrangement index 3 must tick Kombi1Ja and use row 7_3 instead of 7_1, and it leaves every
    // arrangement box of row 3_2 unticked.
    app.abscheideranlage().AnordnungRadioGroup.setIndex(3);
    app.zustand().kombiinnenedit1.setIndex(0);
    app.zustand().sfinnenedit1.setIndex(0);
    Document report = build();
    EXPECT_TRUE(report.isChecked(QStringLiteral("Kombi1Ja")));
    EXPECT_FALSE(report.isChecked(QStringLiteral("Fett1Ja")));
    EXPECT_TRUE(report.isChecked(QStringLiteral("InnenMangelfrei7_3")));
    EXPECT_FALSE(report.isChecked(QStringLiteral("InnenMangelfrei7_1")));
    for (const char *box : {"sfa3_2", "SFAP3_2", "einzel3_2", "kombi3_2", "unter3_2", "frei3_2"})
        EXPECT_FALSE(report.isChecked(QString::fromUtf8(box))) << box;
}

TEST_F(Bericht, InstalledNSTooSmallAlone_StillCountsTheSystemAsSufficient)
{
    // NS 2 is below the required 4 while 2500 l exceed 400 l. The report flags NS as a
    // considerable defect with six months, yet still ticks both-OK and full system OK.
    sizing(2, 2500);
    Document report = build();
    for (const char *ticked : {"MessNSnichtOK", "MessSFOK", "MessBeidesOK", "AnlageVollOK", "NSFANICHTOK"})
        EXPECT_TRUE(report.isChecked(QString::fromUtf8(ticked))) << ticked;
    EXPECT_EQ(report.text(QStringLiteral("Klasse4_1")), QStringLiteral("erheblicher Mangel"));
    EXPECT_EQ(report.text(QStringLiteral("Frist4_1")), QStringLiteral("6 Monate"));
}

TEST_F(Bericht, DefectWithoutReinspection_TicksMitMangelOnly)
{
    // A single Waschmittel assessment set this way must tick MitMangel alone, with neither
    // OhneMangel nor NachprüfungJa.
    app.inspection().assessments.Waschmittel[0].set(1, 2, 0);
    Document report = build();
    EXPECT_TRUE(report.isChecked(QStringLiteral("MitMangel")));
    EXPECT_FALSE(report.isChecked(QStringLiteral("OhneMangel")));
    EXPECT_FALSE(report.isChecked(QStringLiteral("NachprüfungJa")));
}

TEST_F(Bericht, PhotoAppendix_KeepsThePagesUpToTheFirstMissingGroupOpener)
{
    // The cases show pages opened by photos 1, 7, 13 and 19, whose last slots carry the fields
    // Text6, Text12, Text18 and Text20. A page is kept only while its opener is present, and
    // everything after the first missing opener is dropped.
    struct Case {
        std::vector<int> present;
        int lastPage; // last photo whose page stays; 0: no appendix
    };
    const Case cases[] = {
        {{1, 2, 3, 8}, 6},        // photo 7 missing: photo 8 is not placed
        {{1, 7, 12}, 12},         // photo 13 missing
        {{1, 7, 13, 18}, 18},     // photo 19 missing
        {{1, 7, 13, 19, 20}, 20}, // all four pages
        {{2, 3, 7}, 0},           // without photo 1 no appendix at all
    };
    for (const Case &c : cases) {
        ui.clearLog();
        // Slots are reset so photos from the previous case do not carry over.
        for (inspection::PhotoSlot &slot : app.inspection().photos)
            slot = {};
        for (int n : c.present)
            photo(n);
        Document report = build();
        EXPECT_EQ(report.hasField(QStringLiteral("Text1")), c.lastPage > 0) << c.lastPage;
        for (int group : {6, 12, 18, 20}) {
            EXPECT_EQ(report.hasField(QStringLiteral("Text%1").arg(group)), group <= c.lastPage)
                << "page of photo " << group << " with last " << c.lastPage;
        }
        // Counts word/media parts. Only present photos up to the last kept page may be embedded;
        // for example {1, 2, 3, 8} with last page 6 embeds three.
        const auto media = report.package().partNames();
        const auto pictures = std::count_if(media.begin(), media.end(), [](const std::string &part) {
            return part.starts_with("word/media/");
        });
        EXPECT_EQ(pictures,
                  std::count_if(c.present.begin(), c.present.end(), [&](int n) { return n <= c.lastPage; }))
            << c.lastPage;
    }
}

TEST_F(Bericht, MissingTemplate_NamesThePathAndWritesNothing)
{
    // The message must show the expected template path in native separators. Nothing is opened,
    // and both the progress display and the wait cursor end up off.
    app.inspection().context.TemplatesFolder = out.filePath(QStringLiteral("leer"));
    documents::WordSession session(ui, out.path());
    documents::builders::SendennachMSWordnurBericht(app.sources(), session);
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().contains(
        QDir::toNativeSeparators(out.filePath(QStringLiteral("leer/BerichtSolo.docx")))))
        << ui.messages().first().toStdString();
    EXPECT_TRUE(ui.log().filter(QStringLiteral("open: ")).isEmpty());
    EXPECT_FALSE(ui.progressVisible());
    EXPECT_FALSE(ui.waitCursor());
}

TEST_F(Bericht, TemplateWithoutSomeFields_StillOpensTheDocumentAndNamesThemAllOnce)
{
    // Bemessung.docx lacks the report's fields. The report still opens exactly once, and one
    // message lists missing names such as AuftraggeberFirma and Prüfer250.
    QFile::copy(QStringLiteral(SEPIRO_STAGE_DIR "/Bemessung.docx"), out.filePath(QStringLiteral("Alt.docx")));
    app.inspection().context.TemplatesFolder = out.path();
    app.drucken().Berichtsvorlage = QStringLiteral("Alt.docx");
    QTemporaryDir written;
    documents::WordSession session(ui, written.path());
    documents::builders::SendennachMSWordnurBericht(app.sources(), session);
    EXPECT_EQ(ui.log().filter(QStringLiteral("open: ")).size(), 1);
    ASSERT_EQ(ui.messages().size(), 1);
    const QString message = ui.messages().first();
    EXPECT_TRUE(message.contains(QStringLiteral("Alt.docx")));
    EXPECT_TRUE(message.contains(QStringLiteral("AuftraggeberFirma")));
    EXPECT_TRUE(message.contains(QStringLiteral("Prüfer250")));
}

TEST(BerichtDialog, MenuProposesTheDeadlineFromTheHighestSlotAndShowsTheDialog)
{
    struct Case {
        const char *slot;
        int frist;
        int proposal; // index of BefristungComboBox
    };
    // Deadline levels 1 to 4 propose indices 2, 4, 5 and 6; with no deadline at all the proposal
    // is index 0.
    const Case cases[] = {{"keiner", 0, 0},
                          {"Wartung", 1, 2},
                          {"Ordnungspruefung", 2, 4},
                          {"Dichtheit", 3, 5},
                          {"Waschmittel[1]", 4, 6}};
    for (const Case &c : cases) {
        core::ScriptedUi ui;
        App app(ui);
        inspection::Assessments &a = app.inspection().assessments;
        a.Bemessungsfragen[0].set(1, 1); // a lower deadline elsewhere never wins
        const QString slot = QString::fromLatin1(c.slot);
        if (slot == u"Wartung")
            a.Wartung[8].set(1, c.frist);
        else if (slot == u"Ordnungspruefung")
            a.Ordnungspruefung[2].set(2, c.frist, 1);
        else if (slot == u"Dichtheit")
            a.Dichtheit[6].set(3, c.frist);
        else if (slot == u"Waschmittel[1]")
            a.Waschmittel[1].set(2, c.frist);
        else
            a.Bemessungsfragen[0].clear();
        // Clicking the menu item must set the proposal and show TDrucken.
        app.form1().Drucken1.userClick();
        EXPECT_EQ(app.drucken().BefristungComboBox.index(), c.proposal) << c.slot;
        EXPECT_TRUE(ui.log().contains(QStringLiteral("show: TDrucken"))) << c.slot;
    }
}

TEST(BerichtDialog, MenuAndGenerateButton_WriteTheReportIntoTheDocumentsFolder)
{
    StartEnv env;
    App &app = env.start();
    app.form1().AuftraggeberFirmaEdit.setText(QStringLiteral("Stadtwerke Nord GmbH"));
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    ScriptDriver driver(app, env.ui, outStream, errStream);
    env.ui.clearLog();
    // The script opens the dialog, selects entry 2 of ComboBox1 and generates the report;
    // Berichtsvorlage must then be BerichtSolo3.docx.
    ASSERT_EQ(
        driver.run({QStringLiteral("click TForm1.Drucken1"), QStringLiteral("select TDrucken.ComboBox1 2"),
                    QStringLiteral("click TDrucken.Button1")}),
        0)
        << err.toStdString();
    // mid(6) strips the "open: " prefix, leaving the written path, which has to lie under the
    // environment's documents subfolder.
    const QString opened = env.ui.log().filter(QStringLiteral("open: ")).value(0).mid(6);
    ASSERT_TRUE(opened.startsWith(env.path(QStringLiteral("Documents/Veltrion"))))
        << env.ui.log().join(u'\n').toStdString();
    EXPECT_EQ(app.drucken().Berichtsvorlage, QStringLiteral("BerichtSolo3.docx"));
    // The written file is read directly to confirm that the client name typed into the main form
    // reached the report.
    Document report = Document::fromTemplate(opened);
    EXPECT_EQ(report.text(QStringLiteral("AuftraggeberFirma")), QStringLiteral("Stadtwerke Nord GmbH"));
    EXPECT_TRUE(env.ui.messages().isEmpty()) << env.ui.messages().join(u'\n').toStdString();
    EXPECT_FALSE(env.ui.progressVisible());
}

} // namespace
