/*
 * Tests the maintenance form's rules that turn each radio-group answer into an assessment slot and
 * a result label, the presets that answering one list applies to another, and the OK check.
 * WartungTest builds the form on a ScriptedUi and an Inspection with the standard texts loaded.
 * select drives a list as the user would, through the control looked up by name, and slot reads
 * the matching Bewertung from state.assessments.Wartung. answerAll gives the same index to nine
 * lists. OK writes the overall class and a line into state.overview.
 */
#include "areas/wartungform.h"
#include "core/scriptedui.h"
#include "fakes/standardtexts.h"
#include "inspection/inspection.h"

#include <gtest/gtest.h>

namespace {

using Line = inspection::Overview::Line;
using Tone = inspection::Overview::Tone;
using Area = inspection::Overview::Area;

class WartungTest : public ::testing::Test {
protected:
    // Members initialise before the constructor body runs, so the texts are loaded after w has
    // already been built on state.
    WartungTest() { useStandardTexts(state.context); }

    const inspection::Bewertung &slot(int n) const
    {
        return state.assessments.Wartung[static_cast<std::size_t>(n)];
    }
    // A failing ASSERT_TRUE here returns only from this helper, not from the test, so the test's
    // later steps still run after a failed select.
    void select(const char *name, int index)
    {
        ASSERT_TRUE(w.control(QString::fromLatin1(name))->userSelect(index));
    }
    // EntsorgungRadioGroup is not in the list because it already defaults to index 0. RadioGroup4
    // is included even though OK does not require it.
    void answerAll(int index)
    {
        for (const char *name :
             {"RadioGroup1", "RadioGroup2", "WartungRadioGroup", "SachkundeRadioGroup", "RadioGroup3",
              "EntsorgungsTurnusRadioGroup", "RadioGroup4", "RadioGroup5", "EntsorgungsnachweisRadioGroup"})
            select(name, index);
    }

    core::ScriptedUi ui;
    inspection::Inspection state;
    areas::TWartungform w{ui, state};
};

const QString Minor3 = QStringLiteral("geringfügiger Mangel, 3 Monate Frist");
const QString Minor1 = QStringLiteral("geringfügiger Mangel, 1 Monat Frist");
const QString Major1 = QStringLiteral("erheblicher Mangel, 1 Monat Frist");
const QString None = QStringLiteral("Keine Mängel");

// slot is the 0-based index into Wartung. klasse and frist are the first two fields of the
// expected Bewertung, whose third field is always 0 in this table.
struct RuleCase {
    const char *rule;
    const char *list;
    int index;
    int slot;
    const char *label;
    int klasse;
    int frist;
};

class WartungRule : public WartungTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(WartungRule, AnswerAssessesItsSlotAndLabel)
{
    const RuleCase &c = GetParam();
    select(c.list, c.index);
    EXPECT_EQ(slot(c.slot), (inspection::Bewertung{c.klasse, c.frist, 0}));
    const auto *label = w.control(QString::fromLatin1(c.label));
    // The expected text follows from the case: class 0 gives None, class 2 gives Major1, and class
    // 1 gives Minor1 when frist is 1, otherwise Minor3. For example, RecordsNo (1, 1) expects
    // Minor1 and LogNo (1, 2) expects Minor3.
    const QString expected = c.klasse == 0 ? None : c.klasse == 2 ? Major1 : c.frist == 1 ? Minor1 : Minor3;
    EXPECT_EQ(label->text(), expected);
}

// Each row answers one list and checks one slot and its label. Slots 0 to 8 all appear, and some
// lists are checked with more than one index.
INSTANTIATE_TEST_SUITE_P(
    Table, WartungRule,
    ::testing::Values(RuleCase{"SelfMonitoringNo", "RadioGroup1", 1, 0, "Label2", 1, 2},
                      RuleCase{"SelfMonitoringYes", "RadioGroup1", 0, 0, "Label2", 0, 0},
                      RuleCase{"MaintenanceNo", "RadioGroup2", 1, 1, "Label7", 1, 2},
                      RuleCase{"MaintenanceYes", "RadioGroup2", 0, 1, "Label7", 0, 0},
                      RuleCase{"LogNo", "WartungRadioGroup", 1, 2, "Label3", 1, 2},
                      RuleCase{"LogIncomplete", "WartungRadioGroup", 2, 2, "Label3", 1, 2},
                      RuleCase{"LogYes", "WartungRadioGroup", 0, 2, "Label3", 0, 0},
                      RuleCase{"ExpertiseNo", "SachkundeRadioGroup", 1, 3, "Label4", 1, 2},
                      RuleCase{"ApprovedDisposerNo", "RadioGroup3", 1, 4, "Label6", 2, 1},
                      RuleCase{"MonthlyNo", "EntsorgungsTurnusRadioGroup", 1, 5, "Label8", 2, 1},
                      RuleCase{"MonthlyNotVerifiable", "EntsorgungsTurnusRadioGroup", 2, 5, "Label8", 2, 1},
                      RuleCase{"AuthorityIntervalNo", "RadioGroup4", 1, 6, "Label9", 2, 1},
                      RuleCase{"AuthorityIntervalNotVerifiable", "RadioGroup4", 2, 6, "Label9", 2, 1},
                      RuleCase{"GeneratorNumberNo", "RadioGroup5", 1, 7, "Label10", 1, 2},
                      RuleCase{"RecordsNo", "EntsorgungsnachweisRadioGroup", 1, 8, "Label11", 1, 1},
                      RuleCase{"RecordsIncomplete", "EntsorgungsnachweisRadioGroup", 2, 8, "Label11", 1, 1},
                      RuleCase{"RecordsYes", "EntsorgungsnachweisRadioGroup", 0, 8, "Label11", 0, 0}),
    [](const auto &info) { return std::string(info.param.rule); });

// The combo and the edit start with preset texts and EntsorgungRadioGroup is preselected at 0,
// while RadioGroup1 is unanswered (-1). Label2 starts with a heading text, but Label4 already
// reads None.
TEST_F(WartungTest, Defaults_ArePresetAndResultLabelsUnassessed)
{
    EXPECT_EQ(w.ComboBox1.text(), QStringLiteral("6 Monate"));
    EXPECT_EQ(w.EntsorgungsturnusEdit.text(), QStringLiteral("4 Wochen"));
    EXPECT_EQ(w.EntsorgungRadioGroup.index(), 0);
    EXPECT_EQ(w.RadioGroup1.index(), -1);
    EXPECT_EQ(w.Label2.caption(), QStringLiteral("Klassifizierung und Frist zur Mängelbehebung"));
    EXPECT_EQ(w.Label4.caption(), None);
}

TEST_F(WartungTest, SelfMonitoringNo_PresetsLogToNoWithTwoMinorDeficiencies)
{
    // Index 1 in RadioGroup1 also moves WartungRadioGroup to 1, so both slot 0 and slot 2 get
    // class 1 with frist 2, and Label3 reads Minor3.
    select("RadioGroup1", 1);
    EXPECT_EQ(w.WartungRadioGroup.index(), 1);
    EXPECT_EQ(slot(0), (inspection::Bewertung{1, 2, 0}));
    EXPECT_EQ(slot(2), (inspection::Bewertung{1, 2, 0}));
    EXPECT_EQ(w.Label3.caption(), Minor3);
}

TEST_F(WartungTest, IntervalChange_WithSelfMonitoringUnanswered_ResetsLogToYes)
{
    // With RadioGroup1 unanswered, changing ComboBox1's text moves WartungRadioGroup back to 0 and
    // resets slot 2 to a default Bewertung.
    select("WartungRadioGroup", 2);
    ASSERT_EQ(slot(2).Klasse, 1);
    w.ComboBox1.setText(QStringLiteral("12 Monate"));
    EXPECT_EQ(w.WartungRadioGroup.index(), 0);
    EXPECT_EQ(slot(2), inspection::Bewertung{});
    EXPECT_EQ(w.Label3.caption(), None);
}

TEST_F(WartungTest, NotMonthly_PresetsAuthorityNo_AndAuthorityYesExcusesIt)
{
    // Index 1 in the disposal-interval list presets RadioGroup4 to 1, giving class 2 and frist 1
    // in slots 5 and 6. Then answering RadioGroup4 with 0 clears both slots.
    select("EntsorgungsTurnusRadioGroup", 1);
    EXPECT_EQ(w.RadioGroup4.index(), 1);
    EXPECT_EQ(slot(5), (inspection::Bewertung{2, 1, 0}));
    EXPECT_EQ(slot(6), (inspection::Bewertung{2, 1, 0}));

    select("RadioGroup4", 0);
    EXPECT_EQ(slot(5), inspection::Bewertung{});
    EXPECT_EQ(slot(6), inspection::Bewertung{});
    EXPECT_EQ(w.Label8.caption(), None);
}

TEST_F(WartungTest, NotVerifiable_IsNotExcusedByAuthorityInterval)
{
    // With index 2 instead, answering RadioGroup4 with 0 clears only slot 6, and slot 5 keeps its
    // class 2.
    select("EntsorgungsTurnusRadioGroup", 2);
    select("RadioGroup4", 0);
    EXPECT_EQ(slot(5), (inspection::Bewertung{2, 1, 0}));
    EXPECT_EQ(slot(6), inspection::Bewertung{});
}

TEST_F(WartungTest, MonthlyYes_PresetsAuthorityYesAndClearsBoth)
{
    // Index 0 in the interval list sets RadioGroup4 back to 0 even after the user chose 1, and
    // both slots end up cleared.
    select("RadioGroup4", 1);
    select("EntsorgungsTurnusRadioGroup", 0);
    EXPECT_EQ(w.RadioGroup4.index(), 0);
    EXPECT_EQ(slot(5), inspection::Bewertung{});
    EXPECT_EQ(slot(6), inspection::Bewertung{});
}

TEST_F(WartungTest, Ok_AsksForEachMissingAnswerInOrderAndDropsItOpen)
{
    const struct {
        const char *list;
        const char *message;
    } order[] = {{"RadioGroup1", "Eingabe erforderlich:  ...!"},
                 {"RadioGroup2", "Eingabe erforderlich: ...!"},
                 {"WartungRadioGroup", "Eingabe erforderlich: ...!"},
                 {"SachkundeRadioGroup", "Eingabe erforderlich: Sachkundenachweis...!"},
                 {"RadioGroup3", "Eingabe erforderlich: ...!"},
                 {"EntsorgungRadioGroup", "Eingabe erforderlich: Entsorgung...!"},
                 {"EntsorgungsTurnusRadioGroup", "Eingabe erforderlich: Entsorgungsturnus...!"},
                 {"RadioGroup5", "Eingabe erforderlich: ...!"},
                 {"EntsorgungsnachweisRadioGroup", "Eingabe erforderlich: Entsorgungsnachweis...!"}};
    // EntsorgungRadioGroup starts at 0, so it is cleared here to take part in the check order.
    w.EntsorgungRadioGroup.setIndex(-1);
    // Presets would answer the preset lists; answer from the last one backwards.
    for (const auto &step : order) {
        // Each OK click should report only the first unanswered list in table order and drop that
        // list open once. setIndex then answers the list directly, without userSelect, before the
        // next click.
        auto *list = &w.controlAs<core::ChoiceList>(QString::fromLatin1(step.list));
        int dropped = 0;
        // The observer captures dropped by reference and counts openings of this list only. It is
        // removed before the next step, so later clicks are not counted here.
        list->setDropDownObserver([&dropped] { ++dropped; });
        ui.clearLog();
        w.OKButton.userClick();
        EXPECT_EQ(ui.messages(), QStringList{QString::fromUtf8(step.message)}) << step.list;
        EXPECT_EQ(dropped, 1) << step.list;
        list->setDropDownObserver(nullptr);
        list->setIndex(0);
    }
    // The last OK click came before the last list was answered, so the area is still not done and
    // its line shows the not-yet-entered text.
    EXPECT_FALSE(state.overview.isDone(Area::Wartung));
    EXPECT_EQ(state.overview.line(Line::Wartung).text, inspection::Overview::notYetEntered());
}

TEST_F(WartungTest, Ok_AuthorityIntervalIsNotRequired)
{
    answerAll(0);
    // Leaving RadioGroup4 unanswered does not stop OK: no message appears and the area is marked
    // done.
    w.RadioGroup4.setIndex(-1);
    w.OKButton.userClick();
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_TRUE(state.overview.isDone(Area::Wartung));
}

TEST_F(WartungTest, Ok_ShowsHighestClassOnMainWindow)
{
    answerAll(0);
    w.OKButton.userClick();
    EXPECT_EQ(state.overview.line(Line::Wartung).text, QStringLiteral("Mängelfrei"));
    EXPECT_EQ(state.overview.line(Line::Wartung).tone, Tone::Normal);

    // With every list at 0, the line reads Mängelfrei in normal tone. RadioGroup2 at 1 adds class
    // 1 and RadioGroup3 at 1 adds class 2, and the overall class becomes 2, the highest of the
    // slots.
    select("RadioGroup2", 1);
    select("RadioGroup3", 1);
    w.OKButton.userClick();
    EXPECT_EQ(state.assessments.GesamtklasseWartung, 2);
    EXPECT_EQ(state.overview.line(Line::Wartung).text, QStringLiteral("erhebliche Mängel"));
    EXPECT_EQ(state.overview.line(Line::Wartung).tone, Tone::Deficient);
    EXPECT_TRUE(state.overview.isDone(Area::Wartung));
}

} // namespace
