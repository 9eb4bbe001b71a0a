/*
 * Tests the form controls against a scripted UI. A fixture form owns one control of each kind, and
 * every handler bumps one shared counter, so each table row makes a change and compares how many
 * handlers ran. Further tests check that selecting one option deselects its group and that typed
 * text in an editable list matches no item. Others check that a conversion error thrown in a click
 * handler reaches the UI as a message, and that controls are found on the form by name and kind.
 */
#include "core/controls.h"
#include "core/form.h"
#include "core/formats.h"
#include "core/scriptedui.h"

#include <gtest/gtest.h>

using namespace core;

namespace {

// Each control is built with the form as owner and a name. The lookup tests expect the form to
// find exactly these six controls by those names.
struct Fixture : Form {
    explicit Fixture(Ui &ui)
        : Form(ui, QStringLiteral("TTest"), QStringLiteral("Test"))
    {
        // Handlers are attached in the constructor body, after every member control is built.
        // Setting up the controls' initial state therefore cannot reach a handler, and each row
        // starts from zero runs.
        Edit.onChange = [this] { ++runs; };
        Box.onClick = [this] { ++runs; };
        OptA.onClick = [this] { ++runs; };
        OptB.onClick = [this] { ++runs; };
        List.onChange = [this] { ++runs; };
        Button1.onClick = [this] { ++runs; };
    }
    int runs = 0;
    TextField Edit{this, QStringLiteral("Edit")};
    CheckBox Box{this, QStringLiteral("Box"), QStringLiteral("Kasten")};
    // OptA and OptB share group "g". That shared group is what makes checking OptA affect OptB in
    // the group test.
    OptionButton OptA{this, QStringLiteral("OptA"), QStringLiteral("g"), QStringLiteral("A")};
    OptionButton OptB{this, QStringLiteral("OptB"), QStringLiteral("g"), QStringLiteral("B"), true};
    ChoiceList List{this, QStringLiteral("List"), {QStringLiteral("eins"), QStringLiteral("zwei")}, true};
    Button Button1{this, QStringLiteral("Button1"), QStringLiteral("OK")};
};

// rule is printed only when the count differs, change drives the fixture, and expectedRuns is the
// number of handler calls the row requires.
struct Case {
    const char *rule;
    std::function<void(Fixture &)> change;
    int expectedRuns;
};

class HandlerRules : public testing::TestWithParam<Case> {};

TEST_P(HandlerRules, RunHandlersLikeTheOriginalControls)
{
    ScriptedUi ui;
    Fixture form(ui);
    GetParam().change(form);
    EXPECT_EQ(form.runs, GetParam().expectedRuns) << GetParam().rule;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HandlerRules,
    testing::Values(
        Case{"text set by code runs change", [](Fixture &f) { f.Edit.setText(QStringLiteral("x")); }, 1},
        Case{"same text runs nothing", [](Fixture &f) { f.Edit.setText(QString()); }, 0},
        Case{"check box set runs click", [](Fixture &f) { f.Box.setChecked(true); }, 1},
        Case{"check box both directions",
             [](Fixture &f) {
                 // Two real state changes give two click runs. Setting the box to the value it
                 // already holds counts nothing.
                 f.Box.setChecked(true);
                 f.Box.setChecked(false);
             },
             2},
        Case{"unchanged check box runs nothing", [](Fixture &f) { f.Box.setChecked(false); }, 0},
        Case{"option selection runs its click only", [](Fixture &f) { f.OptA.setChecked(true); }, 1},
        Case{"list index by code runs nothing", [](Fixture &f) { f.List.setIndex(1); }, 0},
        Case{"user selection runs the handler", [](Fixture &f) { f.List.userSelect(1); }, 1},
        Case{"button click", [](Fixture &f) { f.Button1.userClick(); }, 1},
        Case{"disabled button does nothing",
             [](Fixture &f) {
                 // Disabling comes first, so the following user click must be swallowed, giving
                 // zero runs.
                 f.Button1.setEnabled(false);
                 f.Button1.userClick();
             },
             0}),
    [](const auto &info) { return "Row" + std::to_string(info.index); });

TEST(OptionButton, SelectionDeselectsTheGroup)
{
    ScriptedUi ui;
    Fixture form(ui);
    form.OptA.setChecked(true);
    EXPECT_TRUE(form.OptA.checked());
    EXPECT_FALSE(form.OptB.checked());
}

TEST(ChoiceList, EditableListHoldsTextThatMatchesNoItem)
{
    ScriptedUi ui;
    Fixture form(ui);
    // Selecting item 0 first gives the list a real index. The expected -1 then shows that typed
    // text matching no item clears the index instead of keeping the old one.
    form.List.userSelect(0);
    form.List.userSetText(QStringLiteral("frei getippt"));
    EXPECT_EQ(form.List.index(), -1);
    EXPECT_EQ(form.List.text(), QStringLiteral("frei getippt"));
}

TEST(Controls, ConversionErrorInUserActionBecomesMessage)
{
    ScriptedUi ui;
    Fixture form(ui);
    form.Button1.onClick = [] { toDouble(QStringLiteral("1.5")); };
    form.Button1.userClick();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("'1.5' ist kein gültiger Gleitkommawert")});
}

TEST(Form, FindsControlsByName)
{
    ScriptedUi ui;
    Fixture form(ui);
    EXPECT_EQ(form.control(QStringLiteral("Box")), &form.Box);
    EXPECT_EQ(form.control(QStringLiteral("Fehlt")), nullptr);
    // Six is the number of controls declared in Fixture.
    EXPECT_EQ(form.controls().size(), 6u);
}

TEST(Form, ControlAsChecksNameAndKind)
{
    ScriptedUi ui;
    Fixture form(ui);
    EXPECT_EQ(&form.controlAs<CheckBox>(QStringLiteral("Box")), &form.Box);
    EXPECT_EQ(&form.controlAs<Control>(QStringLiteral("List")), &form.List);
    // A wrong kind and a missing name are both expected to abort with a message naming the form
    // class and the control.
    EXPECT_DEATH(form.controlAs<ChoiceList>(QStringLiteral("Box")), "TTest.*Box");
    EXPECT_DEATH(form.controlAs<Button>(QStringLiteral("Fehlt")), "TTest.*Fehlt");
}

} // namespace
