/*
 * Tests TDichtheitForm. The first list picks the mode and shows Panel2 or Panel5, the document
 * lists enable the three line lists, and each answer sets an assessment slot, a caption and a
 * panel colour. DichtheitTest installs the standard texts so captions match Dangerous and None,
 * and slot() reads the Dichtheit array by Form::Slot. The tests cover the start state, clearing on
 * a mode switch, the document and line rules, OK's check order with red panels, the mouse-enter
 * drop-down and an end-to-end script.
 */
#include "app/app.h"
#include "app/form1.h"
#include "areas/dichtheitform.h"
#include "areascript.h"
#include "core/scriptedui.h"
#include "fakes/standardtexts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Form = areas::TDichtheitForm;

// Caption of a deficient answer under the standard texts; the line reminders append to it.
const QString Dangerous = QStringLiteral("gefährlicher Mangel, 6 Monate Frist");
const QString None = QStringLiteral("Keine Mängel");

class DichtheitTest : public ::testing::Test {
protected:
    // The texts must be in place before any answer so that captions match Dangerous and None.
    DichtheitTest() { useStandardTexts(app.inspection().context); }

    const inspection::Bewertung &slot(Form::Slot s) const
    {
        return app.inspection().assessments.Dichtheit[static_cast<std::size_t>(s)];
    }
    // A complete joint test without deficiencies and documents present.
    void answerJointAndDocuments()
    {
        // Joint mode, then list 2, the met criterion, documents present and in time: enough for OK
        // to pass the joint and document checks.
        d.AdvOfficeRadioGroup1.userSelect(0);
        d.AdvOfficeRadioGroup2.userSelect(0);
        d.AdvOfficeRadioButton1.userClick();
        d.AdvOfficeRadioGroup7.userSelect(0);
        d.AdvOfficeRadioGroup8.userSelect(0);
    }

    core::ScriptedUi ui;
    app::App app{ui};
    Form &d = app.dichtheit();
};

// Lists 3, 9 and 10 start at 1 and list 11 at 0 even while disabled; the mode switch test later
// sees list 3 cleared to -1.
TEST_F(DichtheitTest, Start_PanelsHiddenAndLinesDisabled)
{
    EXPECT_FALSE(d.Panel2.visible());
    EXPECT_FALSE(d.Panel5.visible());
    EXPECT_FALSE(d.AdvOfficeRadioGroup11.enabled());
    EXPECT_FALSE(d.Button4.enabled());
    EXPECT_EQ(d.AdvOfficeRadioGroup3.index(), 1);
    EXPECT_EQ(d.AdvOfficeRadioGroup11.index(), 0);
    EXPECT_EQ(d.AdvOfficeRadioGroup9.index(), 1);
    EXPECT_EQ(d.AdvOfficeRadioGroup10.index(), 1);
}

// RadioButton2 is the not-met answer and marks Gemeinsam {3, 3, 1}, and RadioButton1 clears it.
// Panel2 turns light green once answered.
TEST_F(DichtheitTest, JointCriterion_NotMetIsDangerousWithReinspection_MetClearsIt)
{
    d.AdvOfficeRadioGroup1.userSelect(0);
    EXPECT_TRUE(d.Panel2.visible());
    EXPECT_TRUE(d.Button4.enabled());
    EXPECT_FALSE(d.Button1.enabled());
    EXPECT_EQ(d.Panel1.color(), Form::ModeColor);

    d.AdvOfficeRadioButton2.userClick();
    EXPECT_EQ(slot(Form::Gemeinsam), (inspection::Bewertung{3, 3, 1}));
    EXPECT_EQ(d.Label14.caption(), Dangerous);
    EXPECT_EQ(d.Panel2.color(), core::Colors::LightGreen);

    d.AdvOfficeRadioButton1.userClick();
    EXPECT_EQ(slot(Form::Gemeinsam), inspection::Bewertung{});
    EXPECT_EQ(d.Label14.caption(), None);
}

// A mode switch resets the other mode's lists to -1, unchecks its buttons and clears its slots and
// captions, in both directions.
TEST_F(DichtheitTest, ModeSwitch_ClearsTheOtherModesAnswersAndSlots)
{
    d.AdvOfficeRadioGroup1.userSelect(0);
    d.AdvOfficeRadioGroup2.userSelect(1);
    d.AdvOfficeRadioButton2.userClick();

    d.AdvOfficeRadioGroup1.userSelect(1);
    EXPECT_FALSE(d.Panel2.visible());
    EXPECT_TRUE(d.Panel5.visible());
    EXPECT_EQ(d.AdvOfficeRadioGroup2.index(), -1);
    EXPECT_EQ(d.AdvOfficeRadioGroup3.index(), -1);
    EXPECT_FALSE(d.AdvOfficeRadioButton2.checked());
    EXPECT_EQ(slot(Form::Gemeinsam), inspection::Bewertung{});
    EXPECT_EQ(d.Label14.caption(), None);
    EXPECT_TRUE(d.Button1.enabled());
    EXPECT_TRUE(d.Button2.enabled());

    // In separate mode, RadioButton4 then RadioButton6 marks the Schlammfang slot, and Panel6
    // keeps PanelColor.
    d.AdvOfficeRadioButton4.userClick();
    d.AdvOfficeRadioButton6.userClick();
    EXPECT_EQ(slot(Form::Schlammfang), (inspection::Bewertung{3, 3, 1}));
    EXPECT_EQ(d.Label16.caption(), Dangerous);
    EXPECT_EQ(d.Panel6.color(), Form::PanelColor);

    d.AdvOfficeRadioGroup1.userSelect(0);
    EXPECT_EQ(d.AdvOfficeRadioGroup4.index(), -1);
    EXPECT_FALSE(d.AdvOfficeRadioButton4.checked());
    EXPECT_FALSE(d.AdvOfficeRadioButton6.checked());
    EXPECT_EQ(slot(Form::Schlammfang), inspection::Bewertung{});
    EXPECT_EQ(slot(Form::Abscheider), inspection::Bewertung{});
    EXPECT_EQ(d.Label15.caption(), None);
    EXPECT_FALSE(d.Button2.enabled());
}

struct DocumentCase {
    const char *rule;
    int protocols;
    int inTime;
    bool deficient;
};

class DichtheitDocuments : public DichtheitTest, public ::testing::WithParamInterface<DocumentCase> {};

// setIndex sets the lists without the user path, so the click handler is called directly once both
// are in place.
TEST_P(DichtheitDocuments, AssessesTheDocumentSlot)
{
    const DocumentCase &c = GetParam();
    d.AdvOfficeRadioGroup8.setIndex(c.inTime);
    d.AdvOfficeRadioGroup7.setIndex(c.protocols);
    d.AdvOfficeRadioGroup7Click();
    EXPECT_EQ(slot(Form::Dokumente),
              (c.deficient ? inspection::Bewertung{3, 3, 1} : inspection::Bewertung{}));
    EXPECT_EQ(d.Label18.caption(), c.deficient ? Dangerous : None);
    EXPECT_EQ(d.Panel14.color(), core::Colors::LightGreen);
}

// The slot is marked when protocols are 1, or when protocols are 0 and in-time is 1. With
// protocols unanswered it stays clear even for in-time 1, and so does present with in-time
// unanswered.
INSTANTIATE_TEST_SUITE_P(Table, DichtheitDocuments,
                         ::testing::Values(DocumentCase{"PresentInTime", 0, 0, false},
                                           DocumentCase{"PresentNotInTime", 0, 1, true},
                                           DocumentCase{"PresentUnanswered", 0, -1, false},
                                           DocumentCase{"MissingInTime", 1, 0, true},
                                           DocumentCase{"MissingNotInTime", 1, 1, true},
                                           DocumentCase{"UnansweredNotInTime", -1, 1, false}),
                         [](const auto &info) { return std::string(info.param.rule); });

// A user choice on list 8 reruns the document assessment, so not-in-time marks the slot just as
// list 7 would.
TEST_F(DichtheitTest, DocumentsPresent_EnablesLineLists_SecondListRunsTheSameRoutine)
{
    d.AdvOfficeRadioGroup7.userSelect(0);
    EXPECT_TRUE(d.AdvOfficeRadioGroup11.enabled());
    EXPECT_TRUE(d.AdvOfficeRadioGroup9.enabled());
    EXPECT_TRUE(d.LabeledEdit6.enabled());
    EXPECT_TRUE(d.AblaufCaption.enabled());
    EXPECT_EQ(d.Panel20.color(), Form::PanelColor);
    d.AdvOfficeRadioGroup8.userSelect(1);
    EXPECT_EQ(slot(Form::Dokumente), (inspection::Bewertung{3, 3, 1}));
}

// blanks is the number of spaces between the caption and the reminder, red tells whether the label
// turns red, and followers are the controls enabled only while the line is tested.
struct LineCase {
    const char *rule;
    const char *list;
    Form::Slot slot;
    const char *label;
    int nachpruefung;
    int blanks;
    bool red;
    std::vector<const char *> followers;
};

class DichtheitLine : public DichtheitTest, public ::testing::WithParamInterface<LineCase> {};

// A not-tested answer (1) stores {0, 0, nachpruefung}, which carries no class, and appends the
// reminder; answering 0 again clears the slot and the red.
TEST_P(DichtheitLine, NotTested_ShowsReminderWithoutClassAndDisablesItsControls)
{
    const LineCase &c = GetParam();
    d.AdvOfficeRadioGroup7.userSelect(0);
    auto *list = d.control(QString::fromLatin1(c.list));
    auto *label = &d.controlAs<core::Label>(QString::fromLatin1(c.label));

    ASSERT_TRUE(list->userSelect(0));
    for (const char *name : c.followers)
        EXPECT_TRUE(d.control(QString::fromLatin1(name))->enabled()) << name;
    EXPECT_EQ(label->caption(), None);

    ASSERT_TRUE(list->userSelect(1));
    for (const char *name : c.followers)
        EXPECT_FALSE(d.control(QString::fromLatin1(name))->enabled()) << name;
    EXPECT_EQ(slot(c.slot), (inspection::Bewertung{0, 0, c.nachpruefung}));
    EXPECT_EQ(label->caption(), Dangerous + QString(c.blanks, u' ') +
                                    QStringLiteral("*Mangel wird nicht in Bericht übertragen!"));
    EXPECT_EQ(label->color() == core::Colors::Red, c.red);

    ASSERT_TRUE(list->userSelect(0));
    EXPECT_EQ(slot(c.slot), inspection::Bewertung{});
    EXPECT_NE(label->color(), core::Colors::Red);
}

// Only the outflow label turns red. Inflow uses 12 blanks and the others 16, and the sampling
// shaft stores 0 as its third value.
INSTANTIATE_TEST_SUITE_P(
    Table, DichtheitLine,
    ::testing::Values(LineCase{"Inflow",
                               "AdvOfficeRadioGroup11",
                               Form::Zulauf,
                               "Label19",
                               1,
                               12,
                               false,
                               {"DatumLabel1", "AdvOfficeCheckBox1", "DateTimePicker1", "Button5"}},
                      LineCase{"Outflow",
                               "AdvOfficeRadioGroup9",
                               Form::Ablauf,
                               "Label20",
                               1,
                               16,
                               true,
                               {"DatumLabel2", "AdvOfficeCheckBox2", "AdvOfficeCheckBox3", "DateTimePicker2",
                                "Button7", "AdvOfficeRadioButton13", "AdvOfficeRadioButton14"}},
                      LineCase{"SamplingShaft",
                               "AdvOfficeRadioGroup10",
                               Form::Probenahme,
                               "Label21",
                               0,
                               16,
                               false,
                               {"DatumLabel3", "AdvOfficeCheckBox4", "AdvOfficeCheckBox5", "DateTimePicker3",
                                "Button6"}}),
    [](const auto &info) { return std::string(info.param.rule); });

// Documents missing (1) resets the line lists, disables and unchecks the shaft controls, clears
// Zulauf and greys Panel16. OK then passes without asking for lines, and Label32 shows the
// dangerous class from the missing documents.
TEST_F(DichtheitTest, DocumentsMissing_ResetsTheLinesAndOkNoLongerAsksForThem)
{
    answerJointAndDocuments();
    d.AdvOfficeRadioGroup11.userSelect(1);
    d.AdvOfficeRadioGroup10.userSelect(0);
    d.AdvOfficeCheckBox4.userCheck(true);

    d.AdvOfficeRadioGroup7.userSelect(1);
    EXPECT_EQ(d.AdvOfficeRadioGroup11.index(), -1);
    EXPECT_EQ(d.AdvOfficeRadioGroup9.index(), -1);
    EXPECT_FALSE(d.AdvOfficeRadioGroup10.enabled());
    EXPECT_FALSE(d.AdvOfficeCheckBox4.checked());
    EXPECT_FALSE(d.AdvOfficeCheckBox4.enabled());
    EXPECT_FALSE(d.DateTimePicker3.enabled());
    EXPECT_EQ(slot(Form::Zulauf), inspection::Bewertung{});
    EXPECT_EQ(d.Label19.caption(), None);
    EXPECT_EQ(d.Panel16.color(), Form::GreyedColor);

    d.OKButton.userClick();
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(app.form1().Label32.caption(), QStringLiteral("gefährliche Mängel"));
}

// Each OK stops at the first gap, paints that panel red and adds one message, so walking the gaps
// yields the six messages in order; Panel14's gap gives the plain text.
TEST_F(DichtheitTest, Ok_ChecksInOrderAndPaintsThePanelRed)
{
    d.OKButton.userClick();
    EXPECT_EQ(d.Panel1.color(), core::Colors::Red);
    EXPECT_EQ(d.AdvOfficeRadioGroup1.color(), core::Colors::Red);

    d.AdvOfficeRadioGroup1.userSelect(0);
    d.AdvOfficeRadioGroup2.userSelect(0);
    d.OKButton.userClick();
    EXPECT_EQ(d.Panel2.color(), core::Colors::Red);

    d.AdvOfficeRadioButton1.userClick();
    d.AdvOfficeRadioGroup7.userSelect(0);
    d.OKButton.userClick();
    EXPECT_EQ(d.Panel14.color(), core::Colors::Red);

    d.AdvOfficeRadioGroup8.userSelect(0);
    // setIndex(-1) clears the line lists without running handlers, leaving them unanswered while
    // documents are present.
    d.AdvOfficeRadioGroup11.setIndex(-1);
    d.AdvOfficeRadioGroup9.setIndex(-1);
    d.AdvOfficeRadioGroup10.setIndex(-1);
    d.OKButton.userClick();
    EXPECT_EQ(d.Panel20.color(), core::Colors::Red);
    d.AdvOfficeRadioGroup11.userSelect(0);
    d.OKButton.userClick();
    EXPECT_EQ(d.Panel16.color(), core::Colors::Red);
    d.AdvOfficeRadioGroup9.userSelect(0);
    d.OKButton.userClick();
    EXPECT_EQ(d.Panel18.color(), core::Colors::Red);

    EXPECT_EQ(ui.messages(), (QStringList{QStringLiteral("Eingabe übersehen: Prüfung der Anlagen"),
                                          QStringLiteral("Eingabe übersehen: Gemeinsame Prüfung"),
                                          QStringLiteral("Eingabe übersehen"),
                                          QStringLiteral("Eingabe übersehen: Zulaufleitungen geprüft"),
                                          QStringLiteral("Eingabe übersehen: Ablaufleitungen geprüft"),
                                          QStringLiteral("Eingabe übersehen: Probenahmeschacht geprüft")}));
    EXPECT_NE(app.form1().sButton6.imageIndex(), app::TForm1::DoneImage);
}

// In separate mode the unanswered block answers do not stop OK. Not-tested lines add no class, so
// the overall class stays 0 and the area is marked done.
TEST_F(DichtheitTest, Ok_SeparateModeAcceptsUnansweredBlocks_RemindersAddNoClass)
{
    d.AdvOfficeRadioGroup1.userSelect(1);
    d.AdvOfficeRadioGroup7.userSelect(0);
    d.AdvOfficeRadioGroup8.userSelect(0);
    d.AdvOfficeRadioGroup11.userSelect(1);
    d.AdvOfficeRadioGroup9.userSelect(1);
    d.AdvOfficeRadioGroup10.userSelect(1);
    d.OKButton.userClick();
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(app.inspection().assessments.GesamtklasseDichtheit, 0);
    EXPECT_EQ(app.form1().Label32.caption(), QStringLiteral("Mängelfrei"));
    EXPECT_EQ(app.form1().sButton6.imageIndex(), app::TForm1::DoneImage);
}

// The observer counts drop-downs: entering the form once while the mode is unanswered opens the
// list, and entering again after an answer does not.
TEST_F(DichtheitTest, MouseEnter_OffersTheModeListOnlyWhileUnanswered)
{
    int dropped = 0;
    d.AdvOfficeRadioGroup1.setDropDownObserver([&dropped] { ++dropped; });
    d.FormMouseEnter();
    d.AdvOfficeRadioGroup1.userSelect(1);
    d.FormMouseEnter();
    EXPECT_EQ(dropped, 1);
}

// Checks the separate-mode panel, the outflow caption with its 16 blanks and reminder, and the
// disabled Button7, then the main window's class and button.
TEST(DichtheitScript, RunsThroughTheWindow)
{
    QTemporaryDir settings;
    const QStringList out = runAreaScript(QStringLiteral("dichtheit.txt"), settings.path() + u'/');
    expectInOrder(
        out,
        {QStringLiteral("message: Eingabe übersehen: Prüfung der Anlagen"),
         QStringLiteral("TDichtheitForm.Panel5 text=\"\" index=-1 checked=0 enabled=1 visible=1"),
         QStringLiteral("TDichtheitForm.Label16 text=\"gefährlicher Mangel, 6 Monate Frist\""),
         QStringLiteral("TDichtheitForm.Label20 text=\"gefährlicher Mangel, 6 Monate Frist                "
                        "*Mangel wird nicht in Bericht übertragen!\""),
         QStringLiteral("TDichtheitForm.Button7 text=\"Prüfprotokolle\" index=-1 checked=0 enabled=0"),
         QStringLiteral("TForm1.Label32 text=\"gefährliche Mängel\""), QStringLiteral("TForm1.sButton6 ")});
    EXPECT_TRUE(out.last().contains(QStringLiteral("image=9"))) << out.last().toStdString();
}

} // namespace
