/*
 * Tests the document-check window, TOrdnungspruefungForm. A table of rules maps each answer in a
 * document list to the assessment in its slot of assessments.Ordnungspruefung and to its label's
 * text. The other tests cover replacing an answer and the preset that follows when the operating
 * log is present. They also cover the order in which OK asks for missing lists, and how OK totals
 * the classes into the main window. The fixture records both the drop-down openings of every
 * choice list and the lines the ui echoes into one events list, so tests can check their relative
 * order.
 */
#include "areas/ordnungspruefungform.h"

#include "konfigurationfixture.h"

namespace {

class Ordnungspruefung : public KonfigurationFixture {
protected:
    // Observers are attached to every ChoiceList before any test acts, each capturing its own
    // control pointer for the name.
    Ordnungspruefung()
    {
        for (core::Control *c : f.controls()) {
            if (c->kind() == core::ControlKind::ChoiceList)
                static_cast<core::ChoiceList *>(c)->setDropDownObserver(
                    [this, c] { events << QStringLiteral("drop: ") + c->name(); });
        }
        // Echoed lines such as "message: ..." land in the same list as the drop-down events.
        ui.echo = [this](const QString &line) { events << line; };
    }
    const inspection::Bewertung &slot(int n) const
    {
        // Slots are numbered 0 to 5: permit, consent, drainage plan, approval, instructions, log.
        return app.inspection().assessments.Ordnungspruefung[static_cast<std::size_t>(n)];
    }
    // Answers the five document lists but neither the operating log nor RadioGroup1.
    void answerAllDocuments(int index)
    {
        for (const char *name :
             {"WasserrechtlicheGenehmigungRadioGroup", "ZustimmungdesBetreibersRadioGroup",
              "EntwaesserungsplanRadioGroup", "DibtRadioGroup", "BedienungsanleitungRadioGroup"})
            select(f, name, index);
    }

    areas::TOrdnungspruefungForm &f = app.ordnungspruefung();
    QStringList events;
};

// One table row: rule names the test, index is the answer chosen, slot and label are where its
// result shows, and text is the label's expected caption.
struct RuleCase {
    const char *rule;
    const char *list;
    int index;
    int slot;
    const char *label;
    inspection::Bewertung expected;
    const char *text;
};

class OrdnungspruefungRule : public Ordnungspruefung, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(OrdnungspruefungRule, AnswerAssessesItsSlotAndLabel)
{
    const RuleCase &c = GetParam();
    core::Control *list = f.control(QString::fromUtf8(c.list));
    // Before any answer the list carries UnansweredColor; any answer turns it LightBlue.
    EXPECT_EQ(list->color(), areas::TOrdnungspruefungForm::UnansweredColor);

    select(f, c.list, c.index);

    EXPECT_EQ(slot(c.slot), c.expected);
    EXPECT_EQ(f.control(QString::fromUtf8(c.label))->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(list->color(), core::Colors::LightBlue);
}

// An empty Bewertung{} pairs with "Keine Mängel"; for example, approval answer 2 gives {2, 1, 0}
// with the authority text, while answer 3 gives no defect.
INSTANTIATE_TEST_SUITE_P(
    Table, OrdnungspruefungRule,
    ::testing::Values(
        RuleCase{"PermitMissing",
                 "WasserrechtlicheGenehmigungRadioGroup",
                 1,
                 0,
                 "Label3",
                 {1, 2, 0},
                 "geringfügiger Mangel, 3 Monate Frist"},
        RuleCase{
            "PermitNotRequired", "WasserrechtlicheGenehmigungRadioGroup", 2, 0, "Label3", {}, "Keine Mängel"},
        RuleCase{"ConsentMissingHasTheShortDeadline",
                 "ZustimmungdesBetreibersRadioGroup",
                 1,
                 1,
                 "Label4",
                 {2, 1, 0},
                 "erheblicher Mangel, 1 Monat Frist"},
        RuleCase{"ConsentPresent", "ZustimmungdesBetreibersRadioGroup", 0, 1, "Label4", {}, "Keine Mängel"},
        RuleCase{"DrainagePlanMissing",
                 "EntwaesserungsplanRadioGroup",
                 1,
                 2,
                 "Label8",
                 {2, 2, 1},
                 "erheblicher Mangel, 3 Monate Frist"},
        RuleCase{"DrainagePlanIncompleteNeedsReinspection",
                 "EntwaesserungsplanRadioGroup",
                 2,
                 2,
                 "Label8",
                 {2, 2, 1},
                 "erheblicher Mangel, 3 Monate Frist"},
        RuleCase{"ApprovalMissing",
                 "DibtRadioGroup",
                 1,
                 3,
                 "Label6",
                 {1, 2, 0},
                 "geringfügiger Mangel, 3 Monate Frist"},
        RuleCase{"ApprovalNonexistentGoesToTheAuthority",
                 "DibtRadioGroup",
                 2,
                 3,
                 "Label6",
                 {2, 1, 0},
                 "erheblicher Mangel, Vorgehensweise mit Behörde klären"},
        RuleCase{"ApprovalNotRequired", "DibtRadioGroup", 3, 3, "Label6", {}, "Keine Mängel"},
        RuleCase{"InstructionsMissing",
                 "BedienungsanleitungRadioGroup",
                 1,
                 4,
                 "Label5",
                 {1, 2, 0},
                 "geringfügiger Mangel, 3 Monate Frist"},
        RuleCase{"InstructionsIncomplete",
                 "BedienungsanleitungRadioGroup",
                 2,
                 4,
                 "Label5",
                 {1, 2, 0},
                 "geringfügiger Mangel, 3 Monate Frist"},
        RuleCase{"LogMissing",
                 "BetriebstagebuchRadioGroup",
                 1,
                 5,
                 "Label1",
                 {1, 2, 0},
                 "geringfügiger Mangel, 3 Monate Frist"},
        RuleCase{"LogFaulty",
                 "BetriebstagebuchRadioGroup",
                 2,
                 5,
                 "Label1",
                 {1, 2, 0},
                 "geringfügiger Mangel, 3 Monate Frist"}),
    [](const auto &info) { return std::string(info.param.rule); });

TEST_F(Ordnungspruefung, ANewAnswerReplacesTheOldAssessment)
{
    // The second answer fully replaces the first: slot 3 goes from the authority case back to
    // empty.
    select(f, "DibtRadioGroup", 2);
    select(f, "DibtRadioGroup", 3);
    EXPECT_EQ(slot(3), inspection::Bewertung{});
    EXPECT_EQ(f.Label6.caption(), KeineMaengel);

    select(f, "EntwaesserungsplanRadioGroup", 2);
    select(f, "EntwaesserungsplanRadioGroup", 0);
    EXPECT_EQ(slot(2), inspection::Bewertung{});
}

TEST_F(Ordnungspruefung, LogPresentPresetsTheOtherDocumentsAsPresent)
{
    // All five documents are first answered as missing, so the preset has assessments to
    // overwrite.
    answerAllDocuments(1);
    select(f, "BetriebstagebuchRadioGroup", 0);

    // Answering the log as present resets all six slots and labels to no defect and moves the five
    // lists to item 0.
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(slot(n), inspection::Bewertung{}) << n;
    for (core::Label *label : {&f.Label3, &f.Label4, &f.Label8, &f.Label6, &f.Label5, &f.Label1})
        EXPECT_EQ(label->caption(), KeineMaengel) << label->name().toStdString();
    for (core::ChoiceList *list :
         {&f.WasserrechtlicheGenehmigungRadioGroup, &f.ZustimmungdesBetreibersRadioGroup,
          &f.EntwaesserungsplanRadioGroup, &f.DibtRadioGroup, &f.BedienungsanleitungRadioGroup}) {
        EXPECT_EQ(list->index(), 0) << list->name().toStdString();
        EXPECT_EQ(list->color(), core::Colors::LightBlue);
    }
    // The sampling-shaft question is not part of the preset.
    EXPECT_EQ(f.RadioGroup1.index(), -1);

    // With only RadioGroup1 still open, answering it lets OK finish with class 0, shown as
    // "Mängelfrei" in the normal text colour.
    select(f, "RadioGroup1", 1);
    f.OKButton.userClick();
    EXPECT_EQ(app.inspection().assessments.GesamtklasseOrdnungspruefung, 0);
    EXPECT_EQ(main.Label2.caption(), QStringLiteral("Mängelfrei"));
    EXPECT_EQ(main.Label2.color(), core::Colors::WindowText);
}

TEST_F(Ordnungspruefung, LogMissingPresetsNothing)
{
    // A missing log assesses only its own slot and leaves the permit list unanswered.
    select(f, "BetriebstagebuchRadioGroup", 1);
    EXPECT_EQ(f.WasserrechtlicheGenehmigungRadioGroup.index(), -1);
    EXPECT_EQ(slot(5), (inspection::Bewertung{1, 2, 0}));
}

TEST_F(Ordnungspruefung, OkAsksForEachMissingListInOrderAndDropsItOpen)
{
    f.shown();
    // Each step is one OK click with everything before it answered; the sampling-shaft question is
    // asked second, right after the permit.
    const struct {
        const char *list;
        QStringList events;
    } steps[] = {
        {"WasserrechtlicheGenehmigungRadioGroup",
         {"message: Eingabe erfoderlich: Wasserrechtliche Genehmigung!",
          "drop: WasserrechtlicheGenehmigungRadioGroup"}},
        {"RadioGroup1",
         {"message: Eingabe erfoderlich: Probenahmeschacht erforderlich?", "drop: RadioGroup1"}},
        {"ZustimmungdesBetreibersRadioGroup",
         {"message: Eingabe erforderlich: Zustimmung des des Betreibers der nachgeschalteten Kanalisation!",
          "drop: ZustimmungdesBetreibersRadioGroup"}},
        {"EntwaesserungsplanRadioGroup",
         {"message: Eingabe erforderlich: Aktueller Entwässerungsplan",
          "drop: EntwaesserungsplanRadioGroup"}},
        {"DibtRadioGroup", {"message: Eingabe Erforderlich: DIBT Zulassung!", "drop: DibtRadioGroup"}},
        {"BedienungsanleitungRadioGroup",
         {"message: Eingabe erforderlich: Bedienungsanleitung...!", "drop: BedienungsanleitungRadioGroup"}},
        // The operating log opens its list before the message.
        {"BetriebstagebuchRadioGroup",
         {"drop: BetriebstagebuchRadioGroup", "message: Eingabe erforderlich: Betriebstagebuch...!"}},
    };
    // While OK keeps refusing, the main window stays untouched: image 0 and the not-yet-entered
    // caption.
    for (const auto &step : steps) {
        events.clear();
        f.OKButton.userClick();
        EXPECT_EQ(events, step.events) << step.list;
        EXPECT_TRUE(f.isShowing());
        EXPECT_EQ(main.sButton1.imageIndex(), 0);
        EXPECT_EQ(main.Label2.caption(), inspection::Overview::notYetEntered());
        // Answering with item 1 satisfies the check, so the next click reaches the following list.
        select(f, step.list, 1);
    }
    events.clear();
    f.OKButton.userClick();
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(f.isShowing());
}

TEST_F(Ordnungspruefung, OkWithOnlyTheSamplingShaftListOpenAsksForIt)
{
    answerAllDocuments(0);
    select(f, "BetriebstagebuchRadioGroup", 1);
    f.OKButton.userClick();
    // With the documents and the log answered, the sampling-shaft question is the one left, and it
    // still opens its list.
    EXPECT_EQ(events,
              (QStringList{QStringLiteral("message: Eingabe erfoderlich: Probenahmeschacht erforderlich?"),
                           QStringLiteral("drop: RadioGroup1")}));
}

TEST_F(Ordnungspruefung, OkShowsTheHighestClassAndMarksTheAreaDone)
{
    f.shown();
    select(f, "BetriebstagebuchRadioGroup", 0);
    select(f, "RadioGroup1", 0);
    // The overall class is the highest in any slot: 1 and 2 give 2.
    select(f, "WasserrechtlicheGenehmigungRadioGroup", 1); // class 1
    select(f, "EntwaesserungsplanRadioGroup", 2);          // class 2
    EXPECT_EQ(f.RadioGroup1.color(), core::Colors::LightBlue);

    f.OKButton.userClick();

    EXPECT_FALSE(f.isShowing());
    EXPECT_EQ(app.inspection().assessments.GesamtklasseOrdnungspruefung, 2);
    EXPECT_EQ(main.Label2.caption(), QStringLiteral("erhebliche Mängel"));
    EXPECT_EQ(main.Label2.color(), core::Colors::Red);
    // The main window shows "erhebliche Mängel" in Red and marks the area with DoneImage.
    EXPECT_EQ(main.sButton1.imageIndex(), app::TForm1::DoneImage);
}

TEST_F(Ordnungspruefung, OkDoesNotReassessWhatTheListsHold)
{
    answerAllDocuments(0);
    select(f, "BetriebstagebuchRadioGroup", 0);
    select(f, "RadioGroup1", 0);
    // Set behind the handlers' back, as a loader restoring lists does before re-running them.
    f.DibtRadioGroup.setIndex(2);
    f.OKButton.userClick();
    EXPECT_EQ(app.inspection().assessments.GesamtklasseOrdnungspruefung, 0);
}

TEST_F(Ordnungspruefung, AbbrechenKeepsTheAnswers)
{
    f.shown();
    select(f, "DibtRadioGroup", 1);
    // Cancelling closes the window but keeps the answer and its assessment; the main window is not
    // updated.
    f.AbbrechenButton.userClick();
    EXPECT_FALSE(f.isShowing());
    EXPECT_EQ(f.DibtRadioGroup.index(), 1);
    EXPECT_EQ(slot(3), (inspection::Bewertung{1, 2, 0}));
    EXPECT_EQ(main.Label2.caption(), inspection::Overview::notYetEntered());
}

} // namespace
