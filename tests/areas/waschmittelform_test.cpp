/*
 * Tests the washing-agent form: pairs of lists that write into the same assessment slot, the
 * enzyme answer that switches the impairment list, and the order of OK checks that fill the
 * Anwendungsbegrenzung and Waschmittel lines of state.overview. The fixture builds the form on a
 * ScriptedUi and an Inspection with the standard texts loaded. select applies several answers in
 * the given order through the controls looked up by name, and slot reads
 * state.assessments.Waschmittel.
 */
#include "areas/waschmittelform.h"
#include "core/scriptedui.h"
#include "fakes/standardtexts.h"
#include "inspection/inspection.h"

#include <gtest/gtest.h>

namespace {

using Line = inspection::Overview::Line;
using Tone = inspection::Overview::Tone;
using Area = inspection::Overview::Area;

const QString Minor = QStringLiteral("geringfügiger Mangel, 3 Monate Frist");
const QString Considerable = QStringLiteral("erheblicher Mangel, 1 Monat Frist");
const QString None = QStringLiteral("Keine Mängel");

class WaschmittelTest : public ::testing::Test {
protected:
    // The texts are loaded after w is built, because members initialise before the constructor
    // body.
    WaschmittelTest() { useStandardTexts(state.context); }

    const inspection::Bewertung &slot(int n) const
    {
        return state.assessments.Waschmittel[static_cast<std::size_t>(n)];
    }
    // Selects in the given order, as the user would.
    void select(std::initializer_list<std::pair<const char *, int>> steps)
    {
        // A failing ASSERT returns from the helper, so the remaining steps are skipped, and the
        // failing list's name is added to the failure message.
        for (const auto &[name, index] : steps)
            ASSERT_TRUE(w.control(QString::fromLatin1(name))->userSelect(index)) << name;
    }

    core::ScriptedUi ui;
    inspection::Inspection state;
    areas::TWaschmittelForm w{ui, state};
};

// first and last are list and index pairs, applied in that order. expected is the whole Bewertung,
// including the third field.
struct OrderCase {
    const char *rule;
    std::pair<const char *, int> first, last;
    int slot;
    inspection::Bewertung expected;
    const char *label;
};

class WaschmittelOrder : public WaschmittelTest, public ::testing::WithParamInterface<OrderCase> {};

// Two lists feed each slot; the slot holds what the list changed last reports.
TEST_P(WaschmittelOrder, LastChangedListDecides)
{
    const OrderCase &c = GetParam();
    select({c.first, c.last});
    EXPECT_EQ(slot(c.slot), c.expected);
    // Class 0 gives None and class 1 gives Minor; any other class gives Considerable.
    const QString text = c.expected.Klasse == 0 ? None : c.expected.Klasse == 1 ? Minor : Considerable;
    EXPECT_EQ(w.control(QString::fromLatin1(c.label))->text(), text);
}

// The first two rows use the same answers in opposite order and get different results: enzymes
// then missing agents gives {1, 2, 0}, while the reverse gives {2, 1, 0}. Every row whose second
// list was the last one answered with 0 has 1 in the third field.
INSTANTIATE_TEST_SUITE_P(
    Table, WaschmittelOrder,
    ::testing::Values(
        OrderCase{"AgentsMissingLast",
                  {"EnzymeRadioGroup", 0},
                  {"WaschmittelRadioGroup", 1},
                  0,
                  {1, 2, 0},
                  "Label6"},
        OrderCase{
            "EnzymesLast", {"WaschmittelRadioGroup", 1}, {"EnzymeRadioGroup", 0}, 0, {2, 1, 0}, "Label6"},
        OrderCase{"AgentsIncompleteEnzymesNo",
                  {"WaschmittelRadioGroup", 2},
                  {"EnzymeRadioGroup", 1},
                  0,
                  {1, 2, 0},
                  "Label6"},
        OrderCase{"AgentsPresentWithEnzymes",
                  {"EnzymeRadioGroup", 0},
                  {"WaschmittelRadioGroup", 0},
                  0,
                  {2, 1, 0},
                  "Label6"},
        OrderCase{"AgentsPresentNoEnzymes",
                  {"WaschmittelRadioGroup", 0},
                  {"EnzymeRadioGroup", 1},
                  0,
                  {0, 0, 0},
                  "Label6"},
        OrderCase{"FryingOilOnly",
                  {"GrobstoffeRadioGroup", 1},
                  {"EinleitungRadioGroup", 0},
                  1,
                  {2, 1, 0},
                  "Label1"},
        OrderCase{
            "SolidsOnly", {"EinleitungRadioGroup", 1}, {"GrobstoffeRadioGroup", 0}, 1, {1, 2, 1}, "Label1"},
        OrderCase{"SolidsLastOverBoth",
                  {"EinleitungRadioGroup", 0},
                  {"GrobstoffeRadioGroup", 0},
                  1,
                  {1, 2, 1},
                  "Label1"},
        // The frying-oil outcome keeps the re-inspection flag the solids set.
        OrderCase{"FryingOilLastOverBoth",
                  {"GrobstoffeRadioGroup", 0},
                  {"EinleitungRadioGroup", 0},
                  1,
                  {2, 1, 1},
                  "Label1"},
        OrderCase{"NeitherIntroduced",
                  {"GrobstoffeRadioGroup", 1},
                  {"EinleitungRadioGroup", 1},
                  1,
                  {0, 0, 0},
                  "Label1"}),
    [](const auto &info) { return std::string(info.param.rule); });

TEST_F(WaschmittelTest, Enzymes_SwitchTheImpairmentListBothWays)
{
    // The impairment list starts at 0 and the enzyme list shows the Unanswered colour. Answering
    // agents 0 and then enzymes 0 moves the impairment list to 1 and colours both lists LightBlue.
    // Enzymes 1 moves it back to 0 and clears slot 0.
    EXPECT_EQ(w.BeeintraechtigungRadioGroup.index(), 0);
    EXPECT_EQ(w.EnzymeRadioGroup.color(), areas::TWaschmittelForm::Unanswered);

    select({{"WaschmittelRadioGroup", 0}, {"EnzymeRadioGroup", 0}});
    EXPECT_EQ(w.BeeintraechtigungRadioGroup.index(), 1);
    EXPECT_EQ(w.BeeintraechtigungRadioGroup.color(), core::Colors::LightBlue);
    EXPECT_EQ(w.EnzymeRadioGroup.color(), core::Colors::LightBlue);

    select({{"EnzymeRadioGroup", 1}});
    EXPECT_EQ(w.BeeintraechtigungRadioGroup.index(), 0);
    EXPECT_EQ(slot(0), inspection::Bewertung{});
    EXPECT_EQ(w.Label6.caption(), None);
}

TEST_F(WaschmittelTest, EnzymesNoWithAgentsMissing_KeepsTheImpairmentAnswer)
{
    // When agents-missing (1) comes before enzymes 1, the impairment answer of 1 is kept instead
    // of being set back to 0.
    select({{"BeeintraechtigungRadioGroup", 1}, {"WaschmittelRadioGroup", 1}, {"EnzymeRadioGroup", 1}});
    EXPECT_EQ(w.BeeintraechtigungRadioGroup.index(), 1);
}

TEST_F(WaschmittelTest, Ok_IntroductionsMissing_RefusesBeforeTouchingMainWindow)
{
    // With nothing answered, OK reports the Grobstoffe list first. Once that list is answered, the
    // next click reports the Einleitung list, and the application-limit line stays not entered.
    w.OKButton.userClick();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Eingabe erforderlich: Einleitung von Grobstoffen")});
    select({{"GrobstoffeRadioGroup", 1}});
    ui.clearLog();
    w.OKButton.userClick();
    EXPECT_EQ(ui.messages(),
              QStringList{QStringLiteral("Eingabe erforderlich: Einleitung von Fritierölen!")});
    EXPECT_EQ(state.overview.line(Line::Anwendungsbegrenzung).text, inspection::Overview::notYetEntered());
}

TEST_F(WaschmittelTest, Ok_AgentsMissing_StillShowsApplicationLimitLine)
{
    // Both introduction lists are answered but the agents list is not. OK still writes the
    // application-limit line with minor deficiencies before refusing, and it drops the agents list
    // open once. The Waschmittel line and the area stay unfinished.
    select({{"GrobstoffeRadioGroup", 0}, {"EinleitungRadioGroup", 1}});
    int dropped = 0;
    w.WaschmittelRadioGroup.setDropDownObserver([&dropped] { ++dropped; });
    w.OKButton.userClick();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Eingabe erforderlich: Herstellerangaben ...!")});
    EXPECT_EQ(dropped, 1);
    EXPECT_EQ(state.overview.line(Line::Anwendungsbegrenzung).text, QStringLiteral("geringfügige Mängel"));
    EXPECT_EQ(state.overview.line(Line::Anwendungsbegrenzung).tone, Tone::Deficient);
    EXPECT_EQ(state.overview.line(Line::Waschmittel).text, inspection::Overview::notYetEntered());
    EXPECT_FALSE(state.overview.isDone(Area::Reinigungsmittel));
}

TEST_F(WaschmittelTest, Ok_RemainingChecksInOrder)
{
    select({{"GrobstoffeRadioGroup", 1}, {"EinleitungRadioGroup", 1}, {"WaschmittelRadioGroup", 0}});
    // The impairment list is cleared, so OK reports it. After it is answered, the next click
    // reports the biological-agents list. The log is not cleared in between, so both messages
    // build up in order.
    w.BeeintraechtigungRadioGroup.setIndex(-1);
    w.OKButton.userClick();
    select({{"BeeintraechtigungRadioGroup", 0}});
    w.OKButton.userClick();
    EXPECT_EQ(ui.messages(),
              (QStringList{QStringLiteral("Eingabe erforderlich: Beeinträchtigung...!"),
                           QStringLiteral("Eingabe erforderlich: Einsatz biologischer Mittel...!")}));
}

TEST_F(WaschmittelTest, Ok_AllAnswered_ShowsBothLinesAndMarksDone)
{
    // Agents 0 followed by enzymes 0 gives class 2 (see AgentsPresentWithEnzymes), and neither
    // introduction gives class 0. OK therefore fills both lines with different tones and marks the
    // area done.
    select({{"WaschmittelRadioGroup", 0},
            {"EnzymeRadioGroup", 0},
            {"GrobstoffeRadioGroup", 1},
            {"EinleitungRadioGroup", 1}});
    w.OKButton.userClick();
    EXPECT_TRUE(ui.messages().isEmpty());
    EXPECT_EQ(state.assessments.GesamtklasseWaschmittel, 2);
    EXPECT_EQ(state.assessments.GesamtklasseAnwendungsbegrenzung, 0);
    EXPECT_EQ(state.overview.line(Line::Waschmittel).text, QStringLiteral("erhebliche Mängel"));
    EXPECT_EQ(state.overview.line(Line::Waschmittel).tone, Tone::Deficient);
    EXPECT_EQ(state.overview.line(Line::Anwendungsbegrenzung).text, QStringLiteral("Mängelfrei"));
    EXPECT_EQ(state.overview.line(Line::Anwendungsbegrenzung).tone, Tone::Normal);
    EXPECT_TRUE(state.overview.isDone(Area::Reinigungsmittel));
}

} // namespace
