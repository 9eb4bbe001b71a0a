/*
 * Tests what App does when started in a fresh StartEnv home. This covers writing default user and
 * machine settings, migrating sketch locations, reading inspectors and free texts, and choosing
 * the settings folder by system version. It also covers falling back to defaults for unwritable,
 * malformed, relative or damaged settings. Written settings files are compared with golden
 * fixtures after the home path is replaced, and the ui log and messages show what the user was
 * told.
 */
#include "app/startenv.h"
#include "golden.h"

#include "areas/dichtheitform.h"
#include "areas/zustandform.h"
#include "calc/forms/bemessungform.h"
#include "core/inifile.h"
#include "documents/forms/drucken.h"
#include "utilities/infoform.h"

#include <gtest/gtest.h>

using namespace app;
using core::platform::VersionRecord;

namespace {

// A settings file against its fixture, in which {HOME} stands for the test's home folder.
void expectSettingsFile(const QString &file, const char *name, const QString &home)
{
    // Replacing the home path with {HOME} keeps the fixture independent of the temporary folder.
    expectGolden(QStringLiteral(SEPIRO_FIXTURES_DIR "/app/") + QString::fromLatin1(name),
                 StartEnv::read(file).replace(home.toUtf8(), "{HOME}"));
}

} // namespace

TEST(Startup, FirstStart_WritesDefaultFilesMigratesSketchesAndAsksForTheInspector)
{
    StartEnv env;
    App &app = env.start();

    // The user file is matched with the home path including its trailing slash, the machine file
    // without it.
    expectSettingsFile(env.userFile(), "Sepira4040.ini", env.path({}));
    // The machine file as written by default, with the templates folder the installation stored.
    expectSettingsFile(env.machineFile(), "ProductIDSepiro4040.ini", env.path({}).chopped(1));
    const core::IniFile user(env.userFile());
    // A new user file already names sketch locations under SkizzenFA\.
    EXPECT_TRUE(user.value(QStringLiteral("SkizzenSpeicherorte"), QStringLiteral("HalsKonushalbAufsatz"))
                    .startsWith(QStringLiteral("SkizzenFA\\")));
    const core::IniFile machine(env.machineFile());
    EXPECT_EQ(machine.value(QStringLiteral("WordVorlage"), QStringLiteral("Pfad")),
              app.inspection().context.TemplatesFolder);
    EXPECT_EQ(app.inspection().context.TemplatesFolder,
              env.path(QStringLiteral("Documents/Veltrion/Berichtsvorlagen")));
    EXPECT_EQ(machine.value(QStringLiteral("FotoPfad"), QStringLiteral("Pfad")),
              env.path(QStringLiteral("Documents/Veltrion/Sepyro-4040 Fotos")));
    EXPECT_TRUE(env.ui.log().contains(QStringLiteral("message: Bitte machen Sie Angaben zum Prüfer.")));
    EXPECT_TRUE(env.ui.log().contains(QStringLiteral("show: TEinstellungenForm")));
    // Defaults reach the other forms: the template list, the inspector shown, the inspection date,
    // and a next inspection 60 months later.
    EXPECT_EQ(app.inspection().context.DeadlineText[1], QStringLiteral("3 Monate"));
    EXPECT_EQ(app.drucken().ComboBox1.items(), (QStringList{"Vorlage 1", "Vorlage 2", "Vorlage 3"}));
    EXPECT_EQ(app.drucken().ComboBox3.text(), app.form1().Label28.caption());
    EXPECT_EQ(app.dichtheit().DateTimePicker2.date(), app.inspection().context.InspectionDate);
    EXPECT_EQ(app.inspection().context.NextInspectionDate,
              app.inspection().context.InspectionDate.addMonths(60));
}

TEST(Startup, SketchLocationsAreMigratedOnlyFromTheOldFolderName)
{
    // Migration is decided by the Deckel entry: only when it lies in the old Skizzen folder is
    // HalsKonus rewritten too, although both cases hold the old prefix for HalsKonus.
    for (const auto &[deckel, migrated] :
         {std::pair{"Skizzen\\Deckel.doc", true}, std::pair{"Eigene\\Deckel.doc", false}}) {
        StartEnv env;
        env.write(env.userFile(), QByteArray("[SkizzenSpeicherorte]\r\nDeckel=") + deckel +
                                      "\r\nHalsKonus=Skizzen\\HalsKonus.doc\r\n");
        env.start();
        const core::IniFile user(env.userFile());
        EXPECT_EQ(user.value(QStringLiteral("SkizzenSpeicherorte"), QStringLiteral("HalsKonus")),
                  migrated ? QStringLiteral("SkizzenFA\\HalsKonus.doc")
                           : QStringLiteral("Skizzen\\HalsKonus.doc"))
            << deckel;
    }
}

TEST(Startup, RemembersFreeTextsAndKeepsSevenInspectorsWithGaps)
{
    StartEnv env;
    // Anzahl=2 with keys 9 and 10: the two free texts follow the built-in entries as items 9 and
    // 10 of 11.
    env.write(env.userFile(), "[User]\r\nFachkundiger=Max\r\n[SonstigeAnlagenZustandFreierText6]\r\nAnzahl="
                              "2\r\n9=Erster Text\r\n10=Zweiter Text\r\n");
    // Prufer3 is missing: the list still holds seven entries, gaps left empty, and the first is
    // selected.
    env.write(env.machineFile(), "[Prufer]\r\nPrufer1=A\r\nPrufer2=B\r\nPrufer4=D\r\n[Einstellungen]\r\n");
    App &app = env.start();

    const QStringList items = app.zustand().fainnenedit2.items();
    ASSERT_EQ(items.size(), 11);
    EXPECT_EQ(items.mid(9), (QStringList{"Erster Text", "Zweiter Text"}));
    EXPECT_EQ(app.drucken().ComboBox2.items(), (QStringList{"A", "B", "", "D", "", "", ""}));
    EXPECT_EQ(app.drucken().ComboBox2.index(), 0);
    EXPECT_FALSE(env.ui.log().contains(QStringLiteral("show: TEinstellungenForm")));
}

TEST(Startup, SettingsFolderFollowsTheSystemName)
{
    using P = VersionRecord::Platform;
    {
        // The system version decides the settings folder. 5.1 uses the program folder from
        // SEPIRO_PROGRAM_FOLDER, here a temporary one; 10.0 uses the user file; 5.0 is refused
        // with one message and a close without asking, and no user file is written.
        StartEnv env;
        QTemporaryDir program;
        qputenv("SEPIRO_PROGRAM_FOLDER", program.path().toUtf8());
        App &app = env.start({{}, VersionRecord{P::WindowsNT, 5, 1, {}, true}});
        EXPECT_EQ(app.inspection().context.SettingsFolder, program.path() + u'/');
        EXPECT_TRUE(QFileInfo::exists(program.path() + QStringLiteral("/Sepira4040.ini")));
    }
    {
        StartEnv env;
        App &app = env.start({{}, VersionRecord{P::WindowsNT, 10, 0, {}, true}});
        EXPECT_TRUE(QFileInfo::exists(env.userFile()));
        EXPECT_FALSE(app.inspection().context.CloseWithoutAsking);
    }
    {
        StartEnv env;
        App &app = env.start({{}, VersionRecord{P::WindowsNT, 5, 0, {}, true}});
        EXPECT_EQ(env.ui.messages(),
                  QStringList{QStringLiteral("Sie haben kein unterstütztes Betriebssystem installiert!! Die "
                                             "Anwendung wird geschlossen.")});
        EXPECT_TRUE(app.inspection().context.CloseWithoutAsking);
        EXPECT_TRUE(app.form1().closeRequested());
        EXPECT_FALSE(QFileInfo::exists(env.userFile()));
    }
}

TEST(Startup, UnwritableSettingsFolderGivesOneMessageAndTheDefaults)
{
    StartEnv env;
    // A plain file where the .config folder should be keeps the settings folder from being
    // created: one message appears, and the defaults are used in memory.
    env.write(env.path(QStringLiteral(".config")), "eine Datei, kein Ordner");
    App &app = env.start();
    const QStringList messages = env.ui.messages();
    EXPECT_EQ(messages.filter(QStringLiteral("Einstellungen können nicht gespeichert werden")).size(), 1);
    EXPECT_EQ(app.inspection().context.DeadlineText[0], QStringLiteral("1 Monat"));
    EXPECT_EQ(app.drucken().ComboBox1.text(), QStringLiteral("Vorlage 1"));
}

TEST(Startup, MalformedSettingsYieldDefaults)
{
    StartEnv env;
    // Text before any section, a non-numeric value and an unclosed section header do not stop the
    // start; an unreadable OnStart leaves CheckUpdatesOnStart true.
    env.write(env.userFile(),
              "Unsinn ohne Abschnitt\r\n[Einstellungen]\r\nHintergrundbild=abc\r\n[Befristung\r\n");
    env.write(env.machineFile(), "[Update]\r\nOnStart=vielleicht\r\n");
    App &app = env.start();
    EXPECT_TRUE(app.inspection().context.CheckUpdatesOnStart);
    EXPECT_EQ(app.inspection().context.DeadlineText[0], QString());
}

TEST(Startup, RelativePhotoFolderInTheSettingsIsRefusedForTheDefault)
{
    StartEnv env;
    // A relative photo folder is replaced by the default, with its trailing slash, and one warning
    // quotes the refused value.
    env.write(env.machineFile(), "[FotoPfad]\r\nPfad=Fotos\r\n");
    App &app = env.start();
    EXPECT_EQ(app.inspection().context.PhotoFolder,
              env.path(QStringLiteral("Documents/Veltrion/Sepyro-4040 Fotos/")));
    const QStringList warnings = env.ui.messages().filter(QStringLiteral("kein vollständiger Pfad"));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].contains(QStringLiteral("\"Fotos\"")));
}

TEST(Startup, EmptyOrForeignSettingsFiles_AreKeptAsideReportedOnceAndReplacedByTheDefaults)
{
    // GIVEN a user file emptied by a full disk and a machine file that is no settings file at all
    StartEnv env;
    env.write(env.userFile(), "");
    // The length 16 is given because the literal holds NUL bytes, which would end a plain
    // char-pointer copy early.
    const QByteArray foreign("PK\x03\x04\x00\x01 kein Text", 16);
    env.write(env.machineFile(), foreign);
    // WHEN the program starts
    App &app = env.start();
    // THEN one message names both files, the damaged files stay beside them and the defaults are written
    const QStringList damaged = env.ui.messages().filter(QStringLiteral("war leer oder beschädigt"));
    ASSERT_EQ(damaged.size(), 1);
    EXPECT_TRUE(damaged[0].contains(env.userFile()) && damaged[0].contains(env.machineFile()));
    // read() also gives empty for a missing file, so the kept empty user file is checked to exist
    // as well.
    EXPECT_EQ(StartEnv::read(env.userFile() + QStringLiteral(".defekt")), QByteArray());
    EXPECT_TRUE(QFileInfo::exists(env.userFile() + QStringLiteral(".defekt")));
    EXPECT_EQ(StartEnv::read(env.machineFile() + QStringLiteral(".defekt")), foreign);
    expectSettingsFile(env.userFile(), "Sepira4040.ini", env.path({}));
    EXPECT_EQ(app.inspection().context.DeadlineText[1], QStringLiteral("3 Monate"));
    EXPECT_TRUE(env.ui.log().contains(QStringLiteral("message: Bitte machen Sie Angaben zum Prüfer.")));

    // AND the next start finds good files and says nothing about them
    env.ui.clearLog();
    // Starting again in the same home reads the default files written by the first start.
    env.start();
    EXPECT_TRUE(env.ui.messages().filter(QStringLiteral("beschädigt")).isEmpty());
}

TEST(Startup, CommandLineFileIsRememberedOnlyWhenItExists)
{
    StartEnv env;
    const QString project = env.path(QStringLiteral("p.fai"));
    // "x" is no project: the path is still recorded and the last message names it, while a path
    // that does not exist is neither recorded nor opened.
    env.write(project, "x");
    // The loader took it: a file that is no project says so and changes nothing.
    EXPECT_EQ(env.start({{project}}).inspection().context.CommandLineFile, project);
    EXPECT_TRUE(env.ui.messages().last().contains(project));

    StartEnv other;
    App &app = other.start({{QStringLiteral("/gibt/es/nicht.fai")}});
    EXPECT_FALSE(app.inspection().context.OpenFromCommandLine);
    EXPECT_TRUE(app.inspection().context.CommandLineFile.isEmpty());
}
