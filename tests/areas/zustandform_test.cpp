/*
 * Tests the condition window TZustandForm through a full App built on a ScriptedUi. The ScriptedUi
 * records shown windows and messages, and its whileModal callback answers any dialog the window
 * opens. Each ZustandTest gets its own temporary settings folder, so free texts written to the
 * user file stay in that folder and go away with it. The tests cover the lists on start, follow-up
 * lists enabled by each row's first list, clear buttons, free-text entry through TFreierTextForm
 * and its storage limits, the status lines written to the main window on OK, a restart that offers
 * stored texts again, and a scripted run.
 */
#include "app/app.h"
#include "app/form1.h"
#include "areas/abscheideranlageform.h"
#include "areas/freiertextform.h"
#include "areas/zustandform.h"
#include "areascript.h"
#include "core/inifile.h"
#include "core/scriptedui.h"
#include "core/settings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Form = areas::TZustandForm;

// Members are built in declaration order. ui must come before app because app is constructed from
// it. z binds to app.zustand(), so it must come after app.
class ZustandTest : public ::testing::Test {
protected:
    // The trailing slash is needed because userFile() appends the file name directly to this
    // folder.
    ZustandTest() { app.inspection().context.SettingsFolder = settings.path() + u'/'; }

    QString userFile() const
    {
        // Full path of the user settings file that holds stored free texts. Tests check that it
        // does not exist to prove nothing was stored.
        return app.inspection().context.SettingsFolder + core::settings::UserFileName;
    }
    // Answers the free-text dialog when it opens: confirmed with `text`, or cancelled.
    void typeFreeText(const QString &text, bool confirm = true)
    {
        // The lambda captures by value because it runs later, when the dialog opens modally. The
        // static_cast assumes that the free-text dialog is the only modal form opened.
        ui.whileModal = [text, confirm](core::Form &f) {
            auto &dialog = static_cast<areas::TFreierTextForm &>(f);
            dialog.LabeledEdit1.userSetText(text);
            (confirm ? dialog.Button1 : dialog.Button2).userClick();
        };
    }

    QTemporaryDir settings;
    core::ScriptedUi ui;
    app::App app{ui};
    Form &z = app.zustand();
};

// Item counts are fixed, and every row's first list must start on the fault-free text. Streaming
// the name makes a failing row identify its list.
TEST_F(ZustandTest, FirstLists_StartFaultFreeWithTheirItems)
{
    EXPECT_EQ(z.sfinnenedit1.count(), 10);
    EXPECT_EQ(z.sfeinbauedit1.count(), 7);
    EXPECT_EQ(z.faeinbauedit1.count(), 12);
    EXPECT_EQ(z.kombiabdeckedit1.count(), 3);
    EXPECT_EQ(z.ComboBox1.count(), 5);
    EXPECT_EQ(z.fainnenedit1.items().at(9),
              QStringLiteral("Innenwände und Einbauteile mit Fettablagerungen inkrustiert"));
    EXPECT_EQ(z.ComboBox1.items().at(4),
              QStringLiteral("Innenwände und Einbauteile mit Fettablagerungen inkrustiert"));
    EXPECT_EQ(z.kombieinbauedit1.items().at(11), QStringLiteral("Lüftungsleitung über das Dach ist defekt"));
    for (const auto &row : z.rows())
        EXPECT_EQ(row.first->text(), QStringLiteral("Mängelfrei")) << row.first->name().toStdString();
}

// Each row: a finding (index 1) enables follow2, and returning to fault-free disables follow2 and
// any follow3. follow2 keeps the index 0 it was given.
TEST_F(ZustandTest, FirstListChange_EnablesFollowUpsOnlyWithAFindingAndKeepsTheirChoice)
{
    for (const auto &row : z.rows()) {
        const std::string name = row.first->name().toStdString();
        ASSERT_TRUE(row.first->userSelect(1)) << name;
        EXPECT_TRUE(row.follow2->enabled()) << name;
        ASSERT_TRUE(row.follow2->userSelect(0)) << name;

        ASSERT_TRUE(row.first->userSelect(0)) << name;
        EXPECT_FALSE(row.follow2->enabled()) << name;
        // Only some rows have a third list, so follow3 may be null.
        if (row.follow3) {
            EXPECT_FALSE(row.follow3->enabled()) << name;
        }
        EXPECT_EQ(row.follow2->index(), 0) << name;
    }
}

// Indices are set directly, not through user selection. After shown(), only the rows moved off
// fault-free are expected to have enabled follow-ups.
TEST_F(ZustandTest, Show_FollowsTheFirstListsTexts)
{
    z.faabdeckedit1.setIndex(1);
    z.ComboBox1.setIndex(2);
    z.shown();
    EXPECT_TRUE(z.faabdeckedit2.enabled());
    EXPECT_TRUE(z.ComboBox3.enabled());
    EXPECT_FALSE(z.sfinnenedit2.enabled());
    EXPECT_FALSE(z.kombieinbauedit3.enabled());
}

TEST_F(ZustandTest, ClearButtons_EmptyTheirFollowUpList)
{
    // Each JvXPToolButtonN is paired with the follow-up list it must empty.
    const std::pair<int, const char *> table[] = {
        {1, "sfinnenedit2"},      {2, "sfinnenedit3"},      {3, "fainnenedit3"},      {4, "fainnenedit2"},
        {5, "sfabdeckedit2"},     {6, "sfeinbauedit2"},     {7, "sfeinbauedit3"},     {8, "faeinbauedit2"},
        {9, "faeinbauedit3"},     {10, "faabdeckedit2"},    {11, "kombiinnenedit2"},  {12, "kombiinnenedit3"},
        {13, "kombieinbauedit2"}, {14, "kombieinbauedit3"}, {15, "kombiabdeckedit2"}, {16, "ComboBox2"},
        {17, "ComboBox3"}};
    for (const auto &[button, list] : table) {
        auto &follow = z.controlAs<core::ChoiceList>(QString::fromLatin1(list));
        // A visible selection is set first, so the clear shows up as a change to index -1, meaning
        // nothing selected.
        follow.setIndex(1);
        z.control(QStringLiteral("JvXPToolButton%1").arg(button))->userClick();
        EXPECT_EQ(follow.index(), -1) << list;
    }
}

// Item 7 is the last of the list's eight items, so choosing it opens the dialog. The text is
// appended as a ninth item at index 8 and selected.
TEST_F(ZustandTest, FreeText_IsAppendedSelectedAndStoredUnderTheNextKey)
{
    typeFreeText(QStringLiteral("Leiter fehlt"));
    z.sfeinbauedit1.userSelect(2);
    z.sfeinbauedit3.userSelect(7);
    EXPECT_EQ(ui.log().filter(QStringLiteral("show:")), QStringList{QStringLiteral("show: TFreierTextForm")});
    EXPECT_EQ(z.sfeinbauedit3.count(), 9);
    EXPECT_EQ(z.sfeinbauedit3.index(), 8);
    EXPECT_EQ(z.sfeinbauedit3.text(), QStringLiteral("Leiter fehlt"));

    // The key "8" matches the index the text got. Anzahl counts the texts stored for this list,
    // which here is one.
    core::IniFile ini(userFile());
    const QString section = QStringLiteral("SonstigeAnlagenZustandFreierText4");
    EXPECT_EQ(ini.value(section, QStringLiteral("Anzahl")), QStringLiteral("1"));
    EXPECT_EQ(ini.value(section, QStringLiteral("8")), QStringLiteral("Leiter fehlt"));
    EXPECT_TRUE(ui.messages().isEmpty());
}

TEST_F(ZustandTest, FreeText_EmptyOrCancelledOrOrdinaryItem_StoresNothing)
{
    // An empty confirmed text adds no item and leaves the selection on the item that opened the
    // dialog.
    typeFreeText({});
    z.ComboBox2.userSelect(3);
    EXPECT_EQ(z.ComboBox2.count(), 5);
    EXPECT_EQ(z.ComboBox2.index(), 3);

    // After a cancel, the dialog's edit is empty, so the discarded text is not offered the next
    // time the dialog opens.
    typeFreeText(QStringLiteral("verworfen"), false);
    z.ComboBox2.userSelect(3);
    EXPECT_EQ(z.ComboBox2.count(), 5);
    EXPECT_TRUE(app.freierText().LabeledEdit1.text().isEmpty());

    // The log is cleared so that only the two ordinary selections are checked: they must show no
    // dialog and create no user file.
    ui.clearLog();
    z.ComboBox2.userSelect(4);
    z.ComboBox2.userSelect(1);
    EXPECT_EQ(z.ComboBox2.index(), 1);
    EXPECT_TRUE(ui.log().isEmpty());
    EXPECT_FALSE(QFile::exists(userFile()));
}

TEST_F(ZustandTest, FreeText_ClosingTheDialogByItsFrameIsACancel)
{
    // The edit is pre-filled so the test shows that a frame close does not take over a leftover
    // text.
    app.freierText().LabeledEdit1.setText(QStringLiteral("vom letzten Mal"));
    // canClose is checked so that close() is only called on a form that allows it.
    ui.whileModal = [](core::Form &f) {
        if (f.canClose())
            f.close();
    };
    z.sfabdeckedit2.userSelect(2);
    EXPECT_EQ(z.sfabdeckedit2.count(), 3);
    EXPECT_FALSE(QFile::exists(userFile()));
}

TEST_F(ZustandTest, FreeText_AtIndex19Warns_At20IsRefusedButStaysSelectable)
{
    // Sixteen texts of this run put the next one of a cover list (three items) at index 19.
    for (int i = 0; i < 16; ++i)
        z.faabdeckedit2.addItem(QStringLiteral("alt %1").arg(i));
    typeFreeText(QStringLiteral("neunzehn"));
    z.faabdeckedit2.userSelect(2);
    EXPECT_EQ(z.faabdeckedit2.index(), 19);
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Max. noch 1 weiterer Eintrag möglich!")});
    // The text sits at index 19 but is expected under key 3: the sixteen addItem texts were never
    // written, so the list's first stored text takes its first key.
    EXPECT_EQ(core::IniFile(userFile()).value(core::settings::freeTextSection(10), QStringLiteral("3")),
              QStringLiteral("neunzehn"));

    // At index 20 the text is still appended and selected, but storage is refused. Anzahl stays at
    // 1, and only the refusal message remains after the log is cleared.
    ui.clearLog();
    typeFreeText(QStringLiteral("zwanzig"));
    z.faabdeckedit2.userSelect(2);
    EXPECT_EQ(z.faabdeckedit2.index(), 20);
    EXPECT_EQ(z.faabdeckedit2.text(), QStringLiteral("zwanzig"));
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral(
                  "Keine weitere Speicherung von Einträgen möglich. Wenden Sie sich an den Service")});
    const core::IniFile ini(userFile());
    EXPECT_EQ(ini.value(core::settings::freeTextSection(10), QStringLiteral("Anzahl")), QStringLiteral("1"));
}

// Start-up reads keys first..first+Anzahl-1; texts that are never stored (empty
// confirmations) must not leave a gap there.
TEST_F(ZustandTest, FreeText_AfterAnUnstoredItem_StillLandsOnTheNextKey)
{
    typeFreeText({});
    z.sfinnenedit2.userSelect(8);
    typeFreeText(QStringLiteral("Schacht verschlammt"));
    z.sfinnenedit2.userSelect(8);
    EXPECT_EQ(z.sfinnenedit2.index(), 10);
    const core::IniFile ini(userFile());
    // Key 9 with Anzahl 1 is the same first key the text would get if the empty confirmation had
    // never happened.
    EXPECT_EQ(ini.value(core::settings::freeTextSection(1), QStringLiteral("9")),
              QStringLiteral("Schacht verschlammt"));
    EXPECT_EQ(ini.value(core::settings::freeTextSection(1), QStringLiteral("Anzahl")), QStringLiteral("1"));
}

// One table row. rule names the generated test, arrangement is the index set on
// AnordnungRadioGroup, and each label text pairs with a flag expecting red rather than window-text
// colour.
struct StatusCase {
    const char *rule;
    int arrangement;
    const char *label22, *label23, *label24, *label25;
    bool red22, red23, red24, red25;
};

class ZustandStatus : public ZustandTest, public ::testing::WithParamInterface<StatusCase> {};

// Findings remain in sfabdeckedit1, kombieinbauedit1 and ComboBox1, while sfinnenedit1 is reset.
// So SF counts 1 row, FA 0, Kombi 1 and P 1.
TEST_P(ZustandStatus, OkCountsRowsAndWritesStatusLinesByArrangement)
{
    const StatusCase &c = GetParam();
    app.abscheideranlage().AnordnungRadioGroup.setIndex(c.arrangement);
    z.sfinnenedit1.userSelect(3);
    z.sfabdeckedit1.userSelect(1);
    z.kombieinbauedit1.userSelect(4);
    z.ComboBox1.userSelect(2);
    z.sfinnenedit1.userSelect(0); // back to fault-free: the row no longer counts
    z.OKButton.userClick();

    app::TForm1 &main = app.form1();
    EXPECT_EQ(app.inspection().published.ZustandMaengelSF, 1);
    EXPECT_EQ(app.inspection().published.ZustandMaengelFA, 0);
    EXPECT_EQ(app.inspection().published.ZustandMaengelKombi, 1);
    EXPECT_EQ(app.inspection().published.ZustandMaengelP, 1);
    // The tuple holds the labels by reference, so the loop reads the main window's actual labels
    // after OK.
    const std::tuple<core::Label &, const char *, bool> lines[] = {{main.Label22, c.label22, c.red22},
                                                                   {main.Label23, c.label23, c.red23},
                                                                   {main.Label24, c.label24, c.red24},
                                                                   {main.Label25, c.label25, c.red25}};
    for (const auto &[label, text, red] : lines) {
        EXPECT_EQ(label.caption(), QString::fromUtf8(text));
        EXPECT_EQ(label.color(), red ? core::Colors::Red : core::Colors::WindowText) << text;
    }
    // Confirming with OK is expected to mark the main window's button for this area with the done
    // image.
    EXPECT_EQ(main.sButton5.imageIndex(), app::TForm1::DoneImage);
}

// Arrangement 0 writes separate-tank lines and reports the compact unit as absent. Arrangement 1
// does the reverse. Both report the sampling shaft from ComboBox1.
INSTANTIATE_TEST_SUITE_P(
    Table, ZustandStatus,
    ::testing::Values(StatusCase{"SeparateTanks", 0, "Schlammfang hat Mängel",
                                 "Fettabscheider ist Mängelfrei", "Keine Kompaktanlage vorhanden",
                                 "Probenahmeschacht hat Mängel", true, false, false, true},
                      StatusCase{"CompactUnit", 1, "Kein Schlammfang Einzelbähälter vorhanden",
                                 "Kein Fettabscheider Einzelbähälter vorhanden", "Kombianlage hat Mängel",
                                 "Probenahmeschacht hat Mängel", false, false, true, true}),
    [](const auto &info) { return std::string(info.param.rule); });

// A home of its own, as start-up derives every folder from it.
class ZustandStartTest : public ::testing::Test {
protected:
    // The environment is set before any App exists, because start-up reads it. qputenv changes the
    // whole process environment, and the change stays after the test.
    ZustandStartTest()
    {
        qputenv("HOME", home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toUtf8());
        qputenv("XDG_DATA_HOME", (home.path() + "/.local/share").toUtf8());
        qputenv("SEPIRO_PROGRAM_FOLDER", SEPIRO_STAGE_DIR);
    }

    // form1().shown() runs start-up, which offers stored free texts again. The unique_ptr lets the
    // first app be destroyed at the end of its scope before the second one starts.
    std::unique_ptr<app::App> start(core::ScriptedUi &ui)
    {
        auto a = std::make_unique<app::App>(ui);
        a->form1().shown();
        return a;
    }

    QTemporaryDir home;
};

TEST_F(ZustandStartTest, FreeText_IsOfferedAgainAfterTheNextStart)
{
    {
        core::ScriptedUi ui;
        auto first = start(ui);
        ui.whileModal = [](core::Form &f) {
            auto &dialog = static_cast<areas::TFreierTextForm &>(f);
            dialog.LabeledEdit1.userSetText(QStringLiteral("Steigeisen korrodiert"));
            dialog.Button1.userClick();
        };
        first->zustand().kombiinnenedit3.userSelect(8);
        // The list had nine items, so the confirmed text lands at index 9.
        ASSERT_EQ(first->zustand().kombiinnenedit3.index(), 9);
    }
    core::ScriptedUi ui;
    auto second = start(ui);
    const core::ChoiceList &list = second->zustand().kombiinnenedit3;
    ASSERT_EQ(list.count(), 10);
    EXPECT_EQ(list.items().at(9), QStringLiteral("Steigeisen korrodiert"));
    // kombiinnenedit2 keeps nine items, so a stored text comes back only in the list it was
    // entered for.
    EXPECT_EQ(second->zustand().kombiinnenedit2.count(), 9);
}

// runAreaScript drives the window from the script file with the temporary settings folder.
// expectInOrder checks that the given lines appear in this order in the output.
TEST(ZustandScript, RunsThroughTheWindow)
{
    QTemporaryDir settings;
    const QStringList out = runAreaScript(QStringLiteral("zustand.txt"), settings.path() + u'/');
    expectInOrder(out,
                  {QStringLiteral("show: TFreierTextForm"),
                   QStringLiteral("TZustandForm.sfinnenedit2 text=\"Wandanschluss ausgewaschen\" index=9"),
                   QStringLiteral("TForm1.Label25 text=\"Probenahmeschacht hat Mängel\""),
                   QStringLiteral("TForm1.sButton5 ")});
    // The last output line must carry the button's image after the script confirms the window.
    EXPECT_TRUE(out.last().contains(QStringLiteral("image=9"))) << out.last().toStdString();
}

} // namespace
