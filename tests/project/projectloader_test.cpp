/*
 * Tests saving and opening through the menu of an App in a ProjectHome. A project is saved, its
 * bytes are rewritten with edited() and writeBytes, and the file is opened again to see what
 * loading keeps, converts or rejects. The save tests cover the proposed name, added extensions,
 * cancelling, a character outside the code page, a failed photo folder, and photo files under
 * PhotoFolder plus the project file name. The load tests cover an unconvertible value, a 30-line
 * older file, a missing section, names leaving the project folder, and bitmaps turned into JPEG.
 */
#include "projectenv.h"

#include "areas/anlagengepr.h"
#include "areas/bilderform.h"
#include "areas/wartungform.h"
#include "calc/forms/bemessungform.h"

using namespace app;

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    // Parent folders are created first so a test can place files in a project folder that saving
    // has not yet made. ASSERT_TRUE in this void helper leaves only the helper, so the calling
    // test runs on after a failed open.
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A saved project's file with some lines replaced (1-based) and the sections cut to `sections`.
QByteArray edited(const QString &file, const std::map<int, QByteArray> &lines, int keep = project::LineCount,
                  const QByteArray &sections = {})
{
    QList<QByteArray> all = readBytes(file).split('\n');
    QByteArray out;
    for (int i = 0; i < keep; ++i) {
        // Map keys are 1-based lines, while i indexes the 0-based list.
        const auto it = lines.find(i + 1);
        out += (it != lines.end() ? it->second : all[i].chopped(1)) + "\r\n";
    }
    return out + sections;
}

QString savedProject(ProjectHome &home)
{
    // A fresh App gets a client firm and a checked box so a later load can show these values came
    // from the file. EXPECT is used because ASSERT cannot stand in a function that returns a
    // value.
    home.start();
    home.app().form1().AuftraggeberFirmaEdit.setText(QStringLiteral("Kantine Nord"));
    home.app().form1().TeilpruefungCheckBox.setChecked(true);
    const QString file = home.projectFile();
    EXPECT_TRUE(home.saveAs(file));
    return file;
}

} // namespace

TEST(ProjectSave, CodesReservedLinesAndAPhotoInTheThirdSlotOnly)
{
    // GIVEN photo 3 alone, one check box of each code checked
    ProjectHome home;
    App &app = home.start();
    app.form1().TeilpruefungCheckBox.setChecked(true);
    app.anlagenGepr().CheckBox2.setChecked(true);
    ASSERT_TRUE(app.bilder().loadPhoto(3, jpegOf({64, 48}, qRgb(1, 2, 3)), QStringLiteral("x.jpg")));

    // WHEN saved
    const QString file = home.projectFile();
    ASSERT_TRUE(home.saveAs(file));

    // THEN C is "1" or empty, B "-1" or "0", and only photo 3's files exist
    const QStringList lines = fileLines(file);
    EXPECT_EQ(lines[13], QStringLiteral("1"));
    EXPECT_EQ(lines[14], QString());
    EXPECT_EQ(lines[252], QStringLiteral("0"));
    EXPECT_EQ(lines[253], QStringLiteral("-1"));
    EXPECT_EQ(lines[21], QStringLiteral("Platzhalter"));
    EXPECT_EQ(lines[344], QStringLiteral("Plathalter"));
    EXPECT_EQ(lines[179], QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    EXPECT_EQ(lines.mid(180, 3), (QStringList{QString(), QString(), QStringLiteral("0003.jpg")}));
    // The photo folder is named after the project file, including its .fai extension.
    const QDir folder(app.inspection().context.PhotoFolder + QStringLiteral("Mensa.fai"));
    EXPECT_EQ(folder.entryList(QDir::Files),
              (QStringList{QStringLiteral("Full_0003.jpg"), QStringLiteral("Print_0003.jpg")}));
    // The print copy of the 64x48 photo is written at 320x240.
    EXPECT_EQ(QImage(folder.filePath(QStringLiteral("Print_0003.jpg"))).size(), QSize(320, 240));
}

TEST(ProjectSave, ProposesClientLocationAndDateAndAddsTheExtension)
{
    struct Case {
        const char *chosen;
        const char *written;
    };
    // The extension test is case-sensitive: "b.FAI" lacks the exact ".fai", so a second one is
    // appended.
    const Case cases[] = {
        {"a.fai", "a.fai"},
        {"b.FAI", "b.FAI.fai"},
        {"c", "c.fai"},
    };
    for (const Case &c : cases) {
        ProjectHome home;
        App &app = home.start();
        app.form1().AuftraggeberFirmaEdit.setText(QStringLiteral("Bäckerei A/B"));
        app.form1().Standortedit.setText(QStringLiteral("Keller\\Nord"));
        app.form1().DatumEdit.setDate(QDate(2026, 11, 3));
        home.saveAs(home.path(QString::fromUtf8(c.chosen)));
        EXPECT_TRUE(QFile::exists(home.path(QString::fromUtf8(c.written)))) << c.chosen;
        // proposals holds the folder argument of each save dialog. "/" and "\" in firm and
        // location become "-", and firm, location and the dd.MM.yyyy date are joined with "-". The
        // fields themselves are rewritten as well.
        EXPECT_EQ(home.ui().proposals.value(0), QStringLiteral("Bäckerei A-B-Keller-Nord-03.11.2026"));
        EXPECT_EQ(app.form1().AuftraggeberFirmaEdit.text(), QStringLiteral("Bäckerei A-B"));
        EXPECT_EQ(app.form1().Standortedit.text(), QStringLiteral("Keller-Nord"));
    }
}

TEST(ProjectSave, CancelledDialogWritesNothingButKeepsTheReplacedFields)
{
    ProjectHome home;
    App &app = home.start();
    app.form1().AuftraggeberFirmaEdit.setText(QStringLiteral("A/B"));
    // An empty file name answers the dialog as cancelled. The field is already rewritten before
    // the dialog, so it stays "A-B" while caption and project path stay unset.
    home.ui().files.push_back(QString());
    app.form1().Speichern1.userClick();
    EXPECT_EQ(app.form1().AuftraggeberFirmaEdit.text(), QStringLiteral("A-B"));
    EXPECT_EQ(app.form1().caption(), TForm1::mainCaption());
    EXPECT_TRUE(app.inspection().project.path.isEmpty());
}

TEST(ProjectSave, SavingTwiceReplacesTheFileSoEachSectionAppearsOnce)
{
    ProjectHome home;
    const QString file = savedProject(home);
    // Neu1 saves under the known file name. It is enabled by hand so the click takes effect
    // whatever state the first save left it in.
    home.app().form1().Neu1.setEnabled(true);
    home.app().form1().Neu1.userClick();
    const QByteArray bytes = readBytes(file);
    EXPECT_EQ(bytes.count("[Fotos]"), 1);
    EXPECT_EQ(bytes.count("[ZustSonstSFIn2]"), 1);
    // Index LineCount is the first line after the positional block, so the sections begin right
    // there with "[ZustSonstSFIn2]".
    EXPECT_EQ(fileLines(file)[project::LineCount], QStringLiteral("[ZustSonstSFIn2]"));
}

TEST(ProjectSave, ACharacterWindowsCannotHoldStopsTheSaveNamingTheField)
{
    ProjectHome home;
    App &app = home.start();
    app.form1().AuftraggeberOrtEdit.setText(QStringLiteral("Łódź"));
    EXPECT_FALSE(home.saveAs(home.projectFile()));
    ASSERT_EQ(home.ui().messages().size(), 1);
    // The message quotes the character and the field label "Ort". The missing photo folder shows
    // nothing was written before the check stopped the save.
    EXPECT_TRUE(home.ui().messages()[0].contains(QStringLiteral("\"Ł\" in Ort")))
        << home.ui().messages()[0].toStdString();
    EXPECT_FALSE(QDir(app.inspection().context.PhotoFolder + QStringLiteral("Mensa.fai")).exists());
}

TEST(ProjectSave, AFailedSaveSaysSoAndLeavesThePreviousFileAsItWas)
{
    // GIVEN a saved project whose project folder has become a plain file
    ProjectHome home;
    const QString file = savedProject(home);
    const QByteArray previous = readBytes(file);
    const QString folder = home.app().inspection().context.PhotoFolder + QStringLiteral("Mensa.fai");
    QDir(folder).removeRecursively();
    // A plain file in place of the project folder makes writing the photo files fail during the
    // save.
    writeBytes(folder, "kein Ordner");

    // WHEN it is saved again after a change
    home.app().form1().AuftraggeberFirmaEdit.setText(QStringLiteral("geändert"));
    home.app().form1().Neu1.setEnabled(true);
    home.app().form1().Neu1.userClick();

    // THEN a German message names the folder and the file is unchanged; the project stays changed
    ASSERT_EQ(home.ui().messages().size(), 1);
    EXPECT_TRUE(home.ui().messages()[0].contains(folder));
    // The old bytes and the still-modified project show the failed save neither touches the file
    // nor counts as saved.
    EXPECT_EQ(readBytes(file), previous);
    EXPECT_TRUE(project::isModified(home.app().sources()));
}

TEST(ProjectSave, AJpegIsWrittenAsItsOwnBytesAndOtherPicturesAreEncodedOnce)
{
    ProjectHome home;
    App &app = home.start();
    const QByteArray jpeg = jpegOf({300, 200}, qRgb(9, 9, 9));
    ASSERT_TRUE(app.bilder().loadPhoto(1, jpeg, QStringLiteral("a.jpg")));
    ASSERT_TRUE(app.bilder().loadPhoto(2, jpegOf({300, 200}, qRgb(9, 9, 9), "png"), QStringLiteral("b.png")));
    ASSERT_TRUE(home.saveAs(home.projectFile()));
    const QDir folder(app.inspection().context.PhotoFolder + QStringLiteral("Mensa.fai"));
    EXPECT_EQ(readBytes(folder.filePath(QStringLiteral("Full_0001.jpg"))), jpeg);
    // photos[1] is slot 2. The PNG is encoded to JPEG once, and the slot then holds exactly the
    // bytes written to Full_0002.jpg, while the JPEG of slot 1 is written as given.
    EXPECT_EQ(app.inspection().photos[1].format, QByteArray("jpeg"));
    EXPECT_EQ(app.inspection().photos[1].bytes, readBytes(folder.filePath(QStringLiteral("Full_0002.jpg"))));

    // An unchanged photo's files are not written again.
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    for (const QString &name : folder.entryList(QDir::Files)) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(old, QFileDevice::FileModificationTime);
    }
    app.form1().Neu1.setEnabled(true);
    app.form1().Neu1.userClick();
    for (const QString &name : folder.entryList(QDir::Files))
        EXPECT_EQ(QFileInfo(folder.filePath(name)).lastModified(), old) << name.toStdString();
}

TEST(ProjectLoad, ALineThatDoesNotConvertChangesNothing)
{
    struct Case {
        int line;
        QByteArray value;
    };
    const Case cases[] = {{24, "abc"}, {20, "31.02.2026"}, {253, "ja"}, {380, "x"}, {330, ""}};
    for (const Case &c : cases) {
        ProjectHome home;
        const QString file = savedProject(home);
        writeBytes(file, edited(file, {{c.line, c.value}}));
        home.start();
        // An unsaved change makes home.open answer No to the save question. The old text, caption
        // and disabled Neu1 below then show the failed file was rejected before any value was
        // applied.
        home.app().form1().AuftraggeberFirmaEdit.setText(QStringLiteral("offenes Projekt"));
        home.open(file);
        ASSERT_EQ(home.ui().messages().size(), 1) << c.line;
        EXPECT_TRUE(home.ui().messages()[0].contains(QStringLiteral("Zeile %1 ").arg(c.line)))
            << home.ui().messages()[0].toStdString();
        EXPECT_EQ(home.app().form1().AuftraggeberFirmaEdit.text(), QStringLiteral("offenes Projekt"));
        EXPECT_EQ(home.app().form1().caption(), TForm1::mainCaption());
        EXPECT_FALSE(home.app().form1().Neu1.enabled());
    }
}

TEST(ProjectLoad, AnOlderFileWithThirtyLinesKeepsImmediateAndEmptiesDeferredControls)
{
    ProjectHome home;
    const QString file = savedProject(home);
    writeBytes(file, edited(file, {}, 30));
    App &app = home.start();
    // After a 30-line file, an immediate control keeps what it held while a deferred one is
    // emptied to index -1; the report number edit is reset to "01".
    app.wartung().RadioGroup3.setIndex(1);         // line 282, immediate
    app.wartung().SachkundeRadioGroup.setIndex(1); // line 112, deferred
    app.form1().Berichtnummeredit.setText(QStringLiteral("99"));
    home.open(file);
    EXPECT_EQ(app.form1().AuftraggeberFirmaEdit.text(), QStringLiteral("Kantine Nord"));
    EXPECT_TRUE(app.form1().TeilpruefungCheckBox.checked());
    EXPECT_EQ(app.wartung().RadioGroup3.index(), 1);
    EXPECT_EQ(app.wartung().SachkundeRadioGroup.index(), -1);
    EXPECT_EQ(app.form1().Berichtnummeredit.text(), QStringLiteral("01"));
    EXPECT_TRUE(app.form1().Neu1.enabled());
}

TEST(ProjectLoad, WithoutTheDrainagePlanSectionPhotosTenToTwentyAndMeatValuesStay)
{
    ProjectHome home;
    const QString file = savedProject(home);
    const QString folder = home.app().inspection().context.PhotoFolder + QStringLiteral("Mensa.fai");
    writeBytes(QDir(folder).filePath(QStringLiteral("Full_0010.jpg")), jpegOf({8, 8}, qRgb(0, 0, 0)));
    // The file has [Fotos] and [BemessungFleisch] entries but no [Entwaesserungsplan] section.
    // Photo slot 10, its description and the day combo box therefore keep their earlier state,
    // even though Full_0010.jpg exists and the file says Schlachttage=2.
    writeBytes(file, edited(file, {}, project::LineCount,
                            "[Fotos]\r\nFoto10Name=0010.jpg\r\nFoto10Beschreibung=x\r\n"
                            "[BemessungFleisch]\r\nSchlachtungJaNein=0\r\nSchlachttage=2\r\n"));
    App &app = home.start();
    app.bemessung().ComboBox1.setIndex(4);
    const QString description = app.bilder().description(10).text();
    home.open(file);
    EXPECT_FALSE(app.inspection().photos[9].isFilled());
    EXPECT_EQ(app.bilder().description(10).text(), description);
    EXPECT_EQ(app.bemessung().ComboBox1.index(), 4);
    EXPECT_EQ(app.form1().AuftraggeberFirmaEdit.text(), QStringLiteral("Kantine Nord"));
}

TEST(ProjectLoad, NamesThatLeaveTheProjectFolderAreIgnoredAndReportedOnce)
{
    ProjectHome home;
    const QString file = savedProject(home);
    writeBytes(home.path(QStringLiteral("geheim.pdf")), "%PDF");
    writeBytes(file, edited(file, {{181, "../../Full_x.jpg"}}, project::LineCount,
                            "[Entwaesserungsplan]\r\nName=..\\..\\geheim.pdf\r\n"
                            "[PDFProbenahme]\r\nP1=C:geheim.pdf\r\nP2=gut.pdf\r\n"));
    App &app = home.start();
    home.open(file);
    EXPECT_TRUE(app.inspection().documents.Entwaesserungsplan.isEmpty());
    EXPECT_TRUE(app.inspection().documents.Pruefprotokoll[3][0].isEmpty());
    EXPECT_EQ(QFileInfo(app.inspection().documents.Pruefprotokoll[3][1]).fileName(),
              QStringLiteral("gut.pdf"));
    EXPECT_FALSE(app.inspection().photos[0].isFilled());
    // The incomplete project's own questions come too, as after entering it by hand.
    const QStringList messages = home.ui().messages().filter(QStringLiteral("Projektordner"));
    ASSERT_EQ(messages.size(), 1) << home.ui().messages().join(u'\n').toStdString();
    for (const char *name : {"../../Full_x.jpg", "..\\..\\geheim.pdf", "C:geheim.pdf"})
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(name))) << name;
}

TEST(ProjectLoad, BitmapsOfAnOlderVersionBecomeJpegFilesAndTheProjectIsSavedAgain)
{
    // GIVEN an older project whose photo 1 is a bitmap in the project folder
    ProjectHome home;
    const QString file = savedProject(home);
    const QString folder = home.app().inspection().context.PhotoFolder + QStringLiteral("Mensa.fai");
    writeBytes(QDir(folder).filePath(QStringLiteral("Foto1.BMP")), jpegOf({100, 80}, qRgb(5, 6, 7), "bmp"));
    writeBytes(file, edited(file, {{181, "Foto1.BMP"}}));

    // WHEN it is opened
    App &app = home.start();
    home.open(file);

    // THEN the JPEG files replace the bitmap and the file names them
    const QDir dir(folder);
    // The bitmap is gone and only the JPEG pair for slot 1 remains.
    EXPECT_EQ(dir.entryList(QDir::Files),
              (QStringList{QStringLiteral("Full_0001.jpg"), QStringLiteral("Print_0001.jpg")}));
    EXPECT_EQ(fileLines(file)[180], QStringLiteral("0001.jpg"));
    EXPECT_EQ(app.inspection().photos[0].FotoName, QStringLiteral("0001.jpg"));
    EXPECT_FALSE(app.inspection().context.ConversionPending);
    // No pending conversion and no unsaved change show the project file was rewritten during the
    // load itself.
    EXPECT_FALSE(project::isModified(app.sources()));
    EXPECT_TRUE(home.ui().messages().filter(QStringLiteral("Foto")).isEmpty())
        << home.ui().messages().join(u'\n').toStdString();
}
