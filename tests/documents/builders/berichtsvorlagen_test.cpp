/*
 * Tests installing and refreshing the Word templates, and the window for editing them. The fixture
 * writes four templates and two SkizzenFA templates into a temporary program folder, all with one
 * fixed modification time. It uses that folder as the template source and places the templates and
 * machine-settings folders in a second temp dir. install copies the files and records the folder,
 * refresh compares file times and asks about each newer program copy, and the window shows each
 * template's status and can save a new folder. ScriptedUi answers questions from its answers queue
 * and logs every exchange.
 */
#include "app/app.h"
#include "core/scriptedui.h"
#include "core/textfile.h"
#include "documents/forms/berichtsvorlageform.h"
#include "documents/forms/templateinstallation.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

using namespace app;

namespace {

// The three report templates and the sizing sheet, the ones whose status labels the window test
// checks.
const QStringList Templates = {QStringLiteral("BerichtSolo.docx"), QStringLiteral("BerichtSolo2.docx"),
                               QStringLiteral("BerichtSolo3.docx"), QStringLiteral("Bemessung.docx")};

// A program folder with the four templates and two sketch-folder templates, an empty
// templates folder, and the App pointing at both.
class Berichtsvorlagen : public testing::Test {
protected:
    Berichtsvorlagen()
    {
        // One fixed UTC time for every shipped copy, so a later write stamped with the current
        // time counts as newer or edited.
        const QDateTime shipped(QDate(2026, 1, 15), QTime(10, 0), Qt::UTC);
        for (const QString &name : Templates + QStringList{QStringLiteral("SkizzenFA/Fotodokumentation.docx"),
                                                           QStringLiteral("SkizzenFA/Deckel.docx")})
            write(program.filePath(name), name.toUtf8(), shipped);
        inspection::Context &ctx = app.inspection().context;
        ctx.ProgramFolder = program.path();
        ctx.TemplateSourceFolder = program.path();
        ctx.TemplatesFolder = inUse.filePath(QStringLiteral("Berichtsvorlagen"));
        ctx.MachineSettingsFolder = inUse.path() + u'/';
        // The templates folder exists but is empty, so install behaves as a first installation.
        QDir().mkpath(ctx.TemplatesFolder);
    }

    static void write(const QString &path, const QByteArray &bytes, const QDateTime &time)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // Flushed first: a later flush would stamp the file with the current time again.
        ASSERT_TRUE(f.flush());
        ASSERT_TRUE(f.setFileTime(time, QFileDevice::FileModificationTime));
    }

    // Path of a template in the folder in use; a name may include the SkizzenFA subfolder.
    QString used(const QString &name) const { return app.inspection().context.TemplatesFolder + u'/' + name; }

    QTemporaryDir program, inUse;
    core::ScriptedUi ui;
    App app{ui};
};

TEST_F(Berichtsvorlagen, FirstInstallation_CopiesEverythingKeepsTheTimesAndStoresTheFolder)
{
    documents::templates::install(app.ui(), app.inspection().context);
    // A zero comparison means the installed copy kept the program copy's time. Because of that,
    // the refresh below finds nothing newer and logs nothing.
    for (const QString &name : Templates + QStringList{QStringLiteral("SkizzenFA/Deckel.docx")})
        EXPECT_EQ(documents::templates::CompareFileCreationTimeUtc(used(name), program.filePath(name)), 0)
            << name.toStdString();
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Die Berichtsvorlagen wurden in folgenden Ordner installiert: ") +
                          app.inspection().context.TemplatesFolder});
    // install writes the templates folder into this ini file in the machine-settings folder.
    QFile machine(inUse.filePath(QStringLiteral("ProductIDSepiro4040.ini")));
    ASSERT_TRUE(machine.open(QIODevice::ReadOnly));
    EXPECT_TRUE(machine.readAll().contains(QFile::encodeName(app.inspection().context.TemplatesFolder)));
    // AND nothing asks to refresh what was just installed
    ui.clearLog();
    documents::templates::refresh(app.ui(), app.inspection().context);
    EXPECT_TRUE(ui.log().isEmpty()) << ui.log().join(u'\n').toStdString();
}

TEST_F(Berichtsvorlagen, NewerProgramCopy_IsOfferedAloneAndOnlyYesReplacesIt)
{
    documents::templates::install(app.ui(), app.inspection().context);
    // Only BerichtSolo2 gets a newer time, so each refresh asks exactly one question, which names
    // the template as "BerichtSolo 2".
    write(program.filePath(QStringLiteral("BerichtSolo2.docx")), "neu", QDateTime::currentDateTimeUtc());
    const QString question =
        QStringLiteral("Eine aktualisierte Version der Prüfberichtsvorlage \"BerichtSolo 2\" ist "
                       "verfügbar.\n\rMöchten Sie die \"alte\" Vorlage nun überschreiben? ");
    // No and Cancel leave the old copy, so the same question returns on the next refresh. Only Yes
    // replaces the file and produces the single "aktualisiert" message.
    for (core::Answer answer : {core::Answer::No, core::Answer::Cancel, core::Answer::Yes}) {
        ui.clearLog();
        ui.answers.push_back(answer);
        documents::templates::refresh(app.ui(), app.inspection().context);
        EXPECT_EQ(ui.log().filter(QStringLiteral("question: ")),
                  QStringList{QStringLiteral("question: ") + question + QStringLiteral(" -> ") +
                              core::ScriptedUi::answerName(answer)});
        QFile copy(used(QStringLiteral("BerichtSolo2.docx")));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll() == "neu", answer == core::Answer::Yes);
    }
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Die MS Word-Vorlage \"BerichtSolo2\" wurde aktualisiert!")});
}

TEST_F(Berichtsvorlagen, RefreshOnAFullDisk_KeepsTheOldTemplateAndSaysSo)
{
    documents::templates::install(app.ui(), app.inspection().context);
    // The copy in use is dated two days back, so the program copy counts as newer.
    write(used(QStringLiteral("Bemessung.docx")), "bisher", QDateTime::currentDateTimeUtc().addDays(-2));
    write(program.filePath(QStringLiteral("Bemessung.docx")), "neu", QDateTime::currentDateTimeUtc());
    ui.clearLog();
    ui.answers.push_back(core::Answer::Yes);
    // The injected ENOSPC makes the write fail. reset runs right after so the fault cannot reach
    // later file writes. The old content must stay, and a full-disk message replaces the update
    // message.
    core::writefaults::inject(core::writefaults::Step::Write, ENOSPC);
    documents::templates::refresh(app.ui(), app.inspection().context);
    core::writefaults::reset();

    QFile copy(used(QStringLiteral("Bemessung.docx")));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("bisher"));
    EXPECT_EQ(ui.log().filter(QStringLiteral("aktualisiert!")), QStringList{});
    EXPECT_EQ(ui.log().filter(QStringLiteral("Der Datenträger ist voll")).size(), 1)
        << ui.log().join(u'\n').toStdString();
}

TEST_F(Berichtsvorlagen, Window_ShowsEditedAndMissingTemplatesAndOpensThem)
{
    documents::templates::install(app.ui(), app.inspection().context);
    // Rewriting BerichtSolo with the current time gives it the "bearbeitet" status, and deleting
    // BerichtSolo3 gives it "fehlt".
    write(used(QStringLiteral("BerichtSolo.docx")), "bearbeitet", QDateTime::currentDateTimeUtc());
    QFile::remove(used(QStringLiteral("BerichtSolo3.docx")));
    documents::TBerichtsVorlageBearbeitenForm &window = app.berichtsVorlage();
    window.shown();
    EXPECT_EQ(window.Label6.caption(), QStringLiteral("Status: bearbeitet"));
    EXPECT_EQ(window.Label7.caption(), QStringLiteral("Status: Originalvorlage"));
    EXPECT_EQ(window.Label9.caption(), QStringLiteral("Status: fehlt"));
    EXPECT_EQ(window.Label8.caption(), QStringLiteral("Status: Originalvorlage"));
    EXPECT_EQ(window.JvFileListBox1.items(),
              (QStringList{QStringLiteral("Deckel.docx"), QStringLiteral("Fotodokumentation.docx")}));

    ui.clearLog();
    // sButton1 opens BerichtSolo, and the double click on item 1 opens Fotodokumentation because
    // Deckel is listed first. sButton3 targets the deleted BerichtSolo3 and yields only the single
    // message.
    window.sButton1.userClick();
    window.JvFileListBox1.userDoubleClick(1);
    window.sButton3.userClick();
    EXPECT_EQ(
        ui.log().filter(QStringLiteral("open: ")),
        (QStringList{QStringLiteral("open: ") + used(QStringLiteral("BerichtSolo.docx")),
                     QStringLiteral("open: ") + used(QStringLiteral("SkizzenFA/Fotodokumentation.docx"))}));
    ASSERT_EQ(ui.messages().size(), 1);
    EXPECT_TRUE(ui.messages().first().contains(QStringLiteral("BerichtSolo3.docx")));
    EXPECT_EQ(window.JvDirectoryEdit1.text(), app.inspection().context.TemplatesFolder);
}

TEST_F(Berichtsvorlagen, SaveToAFolderWithTemplates_AddsOnlyWhatIsMissing)
{
    documents::templates::install(app.ui(), app.inspection().context);
    QTemporaryDir other;
    write(other.filePath(QStringLiteral("BerichtSolo.docx")), "eigene", QDateTime::currentDateTimeUtc());
    documents::TBerichtsVorlageBearbeitenForm &window = app.berichtsVorlage();
    window.JvDirectoryEdit1.setText(other.path());
    // Button1 stores the new folder as TemplatesFolder and copies in only the templates it lacks,
    // so the existing BerichtSolo keeps its own "eigene" content.
    window.Button1.userClick();
    EXPECT_EQ(app.inspection().context.TemplatesFolder, other.path());
    QFile kept(other.filePath(QStringLiteral("BerichtSolo.docx")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "eigene");
    for (const QString &name : {QStringLiteral("BerichtSolo2.docx"), QStringLiteral("SkizzenFA/Deckel.docx")})
        EXPECT_TRUE(QFileInfo::exists(other.filePath(name))) << name.toStdString();
}

} // namespace
