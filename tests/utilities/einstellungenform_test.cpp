/*
 * Drives the settings dialog of a started application and checks what it shows, what Speichern
 * writes to the user and machine INI files and to the running inspection context, and what Abbruch
 * leaves alone. The Settings fixture writes a user file with an inspector and a company, then
 * starts the app. start() can be called again to restart in the same home: it re-points the
 * fixture at the new App and fixes the administrator check that the dialog consults. The user()
 * and machine() helpers reread the INI files from disk after each action, so the assertions see
 * what was saved rather than what the dialog holds.
 */
#include "app/startenv.h"

#include "core/inifile.h"
#include "documents/forms/drucken.h"
#include "utilities/einstellungenform.h"

#include <gtest/gtest.h>

using namespace app;

namespace {

// A second start in an existing home: the inspector is known, so no dialog opens at start.
class Settings : public testing::Test {
protected:
    Settings()
    {
        // The user file uses CRLF line ends and a raw single-byte escape in the company name. The
        // literal is split after each \xfc because a hex escape would otherwise also consume the
        // following hex letters f and b.
        env.write(env.userFile(), "[User]\r\nFachkundiger=Erika Muster\r\nFirma=Pr\xfc"
                                  "fb\xfc"
                                  "ro\r\n");
        start();
    }

    // Restarts the app in the same home and installs an administrator check that always returns
    // the given flag. The UI log is cleared so each test sees only its own messages.
    void start(bool admin = true)
    {
        App &app = env.start();
        a = &app;
        // This must come after a is updated, because prefs() reaches the dialog through a.
        prefs().setAdministratorCheck([admin] { return admin; });
        env.ui.clearLog();
    }
    utilities::TEinstellungenForm &prefs() { return a->einstellungen(); }
    // Reads one key straight from the user INI file on disk. An absent key compares equal to an
    // empty QString.
    QString user(const char *section, const QString &key) const
    {
        return core::IniFile(env.userFile()).value(QString::fromLatin1(section), key);
    }
    QString machine(const char *section, const char *key) const
    {
        return core::IniFile(env.machineFile()).value(QString::fromLatin1(section), QString::fromLatin1(key));
    }

    StartEnv env;
    App *a = nullptr;
};

} // namespace

// The machine file gets a third inspector and a photo path before the dialog is shown, so shown()
// must take these shared values from the machine file.
TEST_F(Settings, ShowFillsSharedValuesAndSpeichernWritesEveryKey)
{
    env.write(env.machineFile(), "[Prufer]\r\nPrufer3=Dritter\r\n[FotoPfad]\r\nPfad=" +
                                     env.path(QStringLiteral("Fotos")).toUtf8() + "\r\n");
    prefs().shown();
    // Edit2 is the third inspector slot. LabeledEdit1 shows the first template name, which is
    // "Vorlage 1" because the machine file names no templates.
    EXPECT_EQ(prefs().Edit2.text(), QStringLiteral("Dritter"));
    EXPECT_EQ(prefs().JvDirectoryEdit1.text(), env.path(QStringLiteral("Fotos")));
    EXPECT_EQ(prefs().LabeledEdit1.text(), QStringLiteral("Vorlage 1"));
    // The fixture starts as administrator, so the admin hint stays hidden.
    EXPECT_FALSE(prefs().AdminLabel.visible());

    prefs().PruferStrasseEdit.userSetText(QStringLiteral("Hauptstraße 1"));
    prefs().PruferemailEdit.userSetText(QStringLiteral("e@muster.de"));
    prefs().SachvertaendigeStelleCheckBox.userCheck(true);
    // Selecting look index 2 is later expected as Hintergrundbild=2 in the user file.
    prefs().FileListBox1.userSelect(2);
    // Edit6 is the seventh slot. It lands in Prufer7 and becomes the seventh entry of the print
    // form's inspector list.
    prefs().Edit6.userSetText(QStringLiteral("Siebter"));
    prefs().JvDirectoryEdit1.userSetText(env.path(QStringLiteral("Neu/Fotos")));
    prefs().SpeichernButton.userClick();

    struct Key {
        const char *section, *key, *expected;
    };
    // The user keys carried over from the fixture must survive the rewrite beside the new ones,
    // and the checked box is stored as "1".
    for (const Key &k :
         {Key{"User", "Fachkundiger", "Erika Muster"}, Key{"User", "Firma", "Prüfbüro"},
          Key{"User", "Strasse", "Hauptstraße 1"}, Key{"User", "Email", "e@muster.de"},
          Key{"User", "SachverständigeStelle", "1"}, Key{"Einstellungen", "Hintergrundbild", "2"}})
        EXPECT_EQ(user(k.section, QString::fromUtf8(k.key)), QString::fromUtf8(k.expected)) << k.key;
    // Prufer1 comes from the user's Fachkundiger. Vorlage3 was never typed in, so its default
    // value is written out as well.
    for (const Key &k : {Key{"Prufer", "Prufer1", "Erika Muster"}, Key{"Prufer", "Prufer3", "Dritter"},
                         Key{"Prufer", "Prufer7", "Siebter"}, Key{"WordVorlage", "Vorlage3", "Vorlage 3"}})
        EXPECT_EQ(machine(k.section, k.key), QString::fromUtf8(k.expected)) << k.key;
    EXPECT_EQ(machine("FotoPfad", "Pfad"), env.path(QStringLiteral("Neu/Fotos")));
    // The running context keeps the photo folder with a trailing slash, while the INI value has
    // none. Saving also creates the folder.
    EXPECT_EQ(a->inspection().context.PhotoFolder, env.path(QStringLiteral("Neu/Fotos/")));
    EXPECT_TRUE(QFileInfo(env.path(QStringLiteral("Neu/Fotos"))).isDir());
    // The print form's inspector combo gets one entry per Prufer slot, with empty strings for
    // unset slots. Here slots 1, 3 and 7 are filled.
    EXPECT_EQ(a->drucken().ComboBox2.items(),
              (QStringList{"Erika Muster", "", "Dritter", "", "", "", "Siebter"}));
    EXPECT_FALSE(prefs().isShowing());
    EXPECT_TRUE(env.ui.messages().isEmpty());
}

// Abbruch (Button1) must leave both files byte-for-byte unchanged, but reopening the dialog still
// shows the typed name.
TEST_F(Settings, AbbruchWritesNothingAndKeepsTheTypedValuesForTheRun)
{
    const QByteArray userBefore = StartEnv::read(env.userFile());
    const QByteArray machineBefore = StartEnv::read(env.machineFile());
    prefs().shown();
    prefs().PruferEdit.userSetText(QStringLiteral("Neuer Name"));
    prefs().Button1.userClick();
    EXPECT_FALSE(prefs().isShowing());
    EXPECT_EQ(StartEnv::read(env.userFile()), userBefore);
    EXPECT_EQ(StartEnv::read(env.machineFile()), machineBefore);

    prefs().shown();
    EXPECT_EQ(prefs().PruferEdit.text(), QStringLiteral("Neuer Name"));
}

// Each round restarts the app. In the non-admin round, the restart still finds "Gutachten" from
// the admin round, which shows that "Nur heute" was never written to the machine file.
TEST_F(Settings, TemplateNamesApplyAtOnceAndSurviveARestartOnlyForAdministrators)
{
    for (const bool admin : {true, false}) {
        start(admin);
        prefs().shown();
        // A non-administrator cannot change the photo folder and sees the admin hint instead.
        EXPECT_EQ(prefs().JvDirectoryEdit1.enabled(), admin);
        EXPECT_EQ(prefs().AdminLabel.visible(), !admin);
        const QString name = admin ? QStringLiteral("Gutachten") : QStringLiteral("Nur heute");
        prefs().LabeledEdit2.userSetText(name);
        prefs().SpeichernButton.userClick();
        // LabeledEdit2 is the second template, so its name appears at index 1 of the print form's
        // template combo straight away, while the selection stays at 0.
        EXPECT_EQ(a->drucken().ComboBox1.items().value(1), name);
        EXPECT_EQ(a->drucken().ComboBox1.index(), 0);

        start(admin);
        EXPECT_EQ(a->drucken().ComboBox1.items().value(1), QStringLiteral("Gutachten")) << admin;
    }
}

TEST_F(Settings, LookAppliesOnClickAndIsKeptOnlyBySpeichern)
{
    // At least two looks are needed so that index 1 can be selected below.
    ASSERT_GE(prefs().FileListBox1.items().size(), 2);
    for (const QString &name : prefs().FileListBox1.items()) {
        EXPECT_FALSE(name.endsWith(QStringLiteral(".qss"))) << name.toStdString();
        // Displayed look names carry neither the .qss extension nor a leading number.
        EXPECT_FALSE(name.front().isDigit()) << name.toStdString();
    }
    int applied = 0;
    // Counts how often a style is applied, so the test can see that selecting a look applies it
    // once, before anything is saved.
    prefs().setStyleObserver([&applied] { ++applied; });
    prefs().shown();
    prefs().FileListBox1.userSelect(1);
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(prefs().styleSheet().isEmpty());
    EXPECT_EQ(user("Einstellungen", QStringLiteral("Hintergrundbild")), QString());

    prefs().SpeichernButton.userClick();
    EXPECT_EQ(user("Einstellungen", QStringLiteral("Hintergrundbild")), QStringLiteral("1"));
}

// lookName takes the "Look:" comment inside the file when there is one. Otherwise it uses the file
// name without its number prefix and extension, with underscores as spaces: 10_Tief_Blau.qss gives
// "Tief Blau".
TEST_F(Settings, LookNameComesFromTheFileOrItsName)
{
    const QString named = env.path(QStringLiteral("09_hk.qss"));
    env.write(named, "/* Look: Hoher Kontrast */\nQWidget {}\n");
    const QString plain = env.path(QStringLiteral("10_Tief_Blau.qss"));
    env.write(plain, "QWidget {}\n");
    EXPECT_EQ(utilities::TEinstellungenForm::lookName(named), QStringLiteral("Hoher Kontrast"));
    EXPECT_EQ(utilities::TEinstellungenForm::lookName(plain), QStringLiteral("Tief Blau"));
}

TEST_F(Settings, UnwritableSettingsAreReportedAndTheDialogStaysOpen)
{
    prefs().shown();
    prefs().LabeledEdit1.userSetText(QStringLiteral("Neu"));
    const QString folder = env.path(QStringLiteral(".config/Veltrion/Sepyro-4040"));
    // The settings folder is replaced by a plain file of the same name, so writing the settings
    // fails.
    QDir(folder).removeRecursively();
    env.write(folder, "kein Ordner");
    prefs().SpeichernButton.userClick();
    ASSERT_EQ(env.ui.messages().size(), 1);
    EXPECT_TRUE(prefs().isShowing());
    // The failed save must not change the template name of the running context.
    EXPECT_EQ(a->inspection().context.TemplateName[0], QStringLiteral("Vorlage 1"));

    // An empty photo folder is refused with an input-required message.
    prefs().JvDirectoryEdit1.userSetText(QString());
    prefs().SpeichernButton.userClick();
    EXPECT_TRUE(env.ui.messages().last().startsWith(QStringLiteral("Eingabe erforderlich: Speicherort")));

    // A relative folder would move with the directory the program is started from.
    prefs().JvDirectoryEdit1.userSetText(QStringLiteral("Fotos"));
    prefs().SpeichernButton.userClick();
    EXPECT_TRUE(env.ui.messages().last().contains(QStringLiteral("mit vollständigem Pfad")));
    EXPECT_TRUE(prefs().isShowing());
}

// The scripted file dialog answers first with an empty string, as when cancelled, and then with a
// folder. The field keeps its text after the first click and takes the folder after the second.
TEST_F(Settings, FolderPickerFillsTheFieldAndCancelKeepsIt)
{
    prefs().shown();
    const QString before = prefs().JvDirectoryEdit1.text();
    env.ui.files = {QString(), env.path(QStringLiteral("Gewählt"))};
    prefs().JvDirectoryEdit1Button.userClick();
    EXPECT_EQ(prefs().JvDirectoryEdit1.text(), before);
    prefs().JvDirectoryEdit1Button.userClick();
    EXPECT_EQ(prefs().JvDirectoryEdit1.text(), env.path(QStringLiteral("Gewählt")));
}
