/*
 * Tests the separator-arrangement window TAbscheideranlageForm by driving its lists the way a user
 * would. The arrangement list forces and enables the component lists and their details buttons,
 * and each of the three questions fills one assessment slot and one caption. The Abscheideranlage
 * fixture extends KonfigurationFixture with helpers that answer the questions, fill in the
 * separator and combined-unit windows, and press OK while capturing the UI log. The OK tests walk
 * the checks in their fixed order: lists first, then each question, then each required component
 * window. Only a pass with no gaps returns an empty log, hides the window and updates the main
 * window's system line, overall class and button image.
 */
#include "areas/abscheideranlageform.h"
#include "areas/faform.h"
#include "areas/kombianlageform.h"
#include "areas/pform.h"
#include "areas/sfform.h"

#include "konfigurationfixture.h"

namespace {

class Abscheideranlage : public KonfigurationFixture {
protected:
    // Reads Abscheideranlage assessment n; the tests use n from 0 to 2, one per question, in the
    // same order as the question labels.
    const inspection::Bewertung &slot(int n) const
    {
        return app.inspection().assessments.Abscheideranlage[static_cast<std::size_t>(n)];
    }
    // The defaults pick index 0 on all three questions, which the question table counts as free of
    // deficiency, so a plain call clears all three slots.
    void answerQuestions(int leitungsverlauf = 0, int einleitung = 0, int anschluss = 0)
    {
        select(f, "LeitungsverlaufRadioGroup", leitungsverlauf);
        select(f, "EntwässerungsystemRadio", einleitung);
        select(f, "RadioGroup1", anschluss);
    }
    // Index 0 on both lists of the separator window is enough for OK to stop asking for separator
    // details, as the OK order test shows.
    void completeSeparator()
    {
        select(app.fa(), "TypenschildRadioGroup", 0);
        select(app.fa(), "ElektrischRadioGroup", 0);
    }
    // Same as completeSeparator but for the combined-unit window, which OK checks for arrangements
    // 1 and 2 and for no arrangement.
    void completeCombinedUnit()
    {
        select(app.kombianlage(), "TypenschildRadioGroup", 0);
        select(app.kombianlage(), "ElektrischRadioGroup", 0);
    }
    // Clicks OK with the window open and returns what the user saw.
    QStringList ok()
    {
        // Clearing first makes the returned log hold only the messages and window shows caused by
        // this one click.
        ui.clearLog();
        f.shown();
        f.OKButton.userClick();
        return ui.log();
    }

    // Bound once per test; app comes from the base fixture, so it already exists when this member
    // is set up.
    areas::TAbscheideranlageForm &f = app.abscheideranlage();
};

// Caption a question label shows when its answer is deficient.
const QString Erheblich = QStringLiteral("erheblicher Mangel, 3 Monate Frist");

// One row per arrangement index; rule becomes the test-name suffix through the lambda in
// INSTANTIATE_TEST_SUITE_P.
struct ArrangementCase {
    const char *rule;
    int arrangement;
    // enabled: Kombianlage, Schlammfang, Abscheider lists; forced indexes: Kombi, Schlammfang, Abscheider,
    // Probenahme
    bool kombiEnabled, schlammfangEnabled, abscheiderEnabled;
    // An index of -1 means nothing is selected, as in the placeholder row.
    int kombi, schlammfang, abscheider, probenahme;
    // Details buttons enabled: Kombi, Schlammfang, Abscheider, Probenahme
    bool kombiDetails, schlammfangDetails, abscheiderDetails, probenahmeDetails;
};

class AbscheideranlageArrangement : public Abscheideranlage,
                                    public ::testing::WithParamInterface<ArrangementCase> {};

// Each case starts from a fresh form, so it checks the state after a single selection; the probe
// list stays enabled in every row.
TEST_P(AbscheideranlageArrangement, ForcesTheListsAndRefreshesTheDetailsButtons)
{
    const ArrangementCase &c = GetParam();
    select(f, "AnordnungRadioGroup", c.arrangement);

    EXPECT_EQ(f.KombianlageRadioGroup.enabled(), c.kombiEnabled);
    EXPECT_EQ(f.SchlammfangRadioGroup.enabled(), c.schlammfangEnabled);
    EXPECT_EQ(f.AbscheiderRadioGroup.enabled(), c.abscheiderEnabled);
    EXPECT_TRUE(f.ProbenahmeRadioGroup.enabled());
    EXPECT_EQ(f.KombianlageRadioGroup.index(), c.kombi);
    EXPECT_EQ(f.SchlammfangRadioGroup.index(), c.schlammfang);
    EXPECT_EQ(f.AbscheiderRadioGroup.index(), c.abscheider);
    EXPECT_EQ(f.ProbenahmeRadioGroup.index(), c.probenahme);
    EXPECT_EQ(f.KombianlageDetailsButton.enabled(), c.kombiDetails);
    EXPECT_EQ(f.SchlammfangDetailsButton.enabled(), c.schlammfangDetails);
    EXPECT_EQ(f.AbscheiderButton.enabled(), c.abscheiderDetails);
    EXPECT_EQ(f.ProbenahmeButton.enabled(), c.probenahmeDetails);
}

// Index 0 (separate tanks) forces Kombianlage to 1 and sets the sludge trap and separator to 0, so
// their details buttons come on. Indexes 1 and 2 force the combined unit to 0 and the separate
// parts to 1. Index 3 changes nothing: every list stays enabled at -1 and every button stays
// disabled.
INSTANTIATE_TEST_SUITE_P(Table, AbscheideranlageArrangement,
                         ::testing::Values(ArrangementCase{"SeparateTanks", 0, false, true, true, 1, 0, 0, 0,
                                                           false, true, true, true},
                                           ArrangementCase{"CompactWithSamplingShaft", 1, true, false, false,
                                                           0, 1, 1, 0, true, false, false, true},
                                           ArrangementCase{"CompactWithSamplingDevice", 2, true, false, false,
                                                           0, 1, 1, 0, true, false, false, true},
                                           ArrangementCase{"PlaceholderChangesNothing", 3, true, true, true,
                                                           -1, -1, -1, -1, false, false, false, false}),
                         [](const auto &info) { return std::string(info.param.rule); });

// Going from 0 to 1 must overwrite indexes that arrangement 0 had already forced, not just fill
// them in on a blank form.
TEST_F(Abscheideranlage, CompactAfterSeparateTanksSwitchesTheComponents)
{
    select(f, "AnordnungRadioGroup", 0);
    select(f, "AnordnungRadioGroup", 1);
    EXPECT_EQ(f.KombianlageRadioGroup.index(), 0);
    EXPECT_EQ(f.SchlammfangRadioGroup.index(), 1);
    EXPECT_EQ(f.AbscheiderRadioGroup.index(), 1);
    EXPECT_FALSE(f.SchlammfangRadioGroup.enabled());
    EXPECT_FALSE(f.AbscheiderRadioGroup.enabled());
    EXPECT_TRUE(f.KombianlageDetailsButton.enabled());
    EXPECT_TRUE(f.ProbenahmeButton.enabled());
    EXPECT_FALSE(f.SchlammfangDetailsButton.enabled());
    EXPECT_FALSE(f.AbscheiderButton.enabled());
}

// For each list, 0 enables the button and 1 disables it; clearing to -1 straight after 0 must also
// disable it, not keep the state from the earlier yes.
TEST_F(Abscheideranlage, EachPresenceListEnablesItsDetailsButtonOnYesOnly)
{
    const std::pair<const char *, core::Button *> pairs[] = {
        {"KombianlageRadioGroup", &f.KombianlageDetailsButton},
        {"SchlammfangRadioGroup", &f.SchlammfangDetailsButton},
        {"AbscheiderRadioGroup", &f.AbscheiderButton},
        {"ProbenahmeRadioGroup", &f.ProbenahmeButton}};
    for (const auto &[list, button] : pairs) {
        EXPECT_FALSE(button->enabled()) << list;
        select(f, list, 0);
        EXPECT_TRUE(button->enabled()) << list;
        select(f, list, 1);
        EXPECT_FALSE(button->enabled()) << list;
        select(f, list, 0);
        select(f, list, -1);
        EXPECT_FALSE(button->enabled()) << list;
    }
}

// The log records each opened window as "show: <class>", and the expected list fixes the order the
// buttons are clicked in.
TEST_F(Abscheideranlage, DetailsButtonsOpenTheirComponentWindows)
{
    for (const char *list :
         {"KombianlageRadioGroup", "SchlammfangRadioGroup", "AbscheiderRadioGroup", "ProbenahmeRadioGroup"})
        select(f, list, 0);
    for (core::Button *b :
         {&f.KombianlageDetailsButton, &f.SchlammfangDetailsButton, &f.AbscheiderButton, &f.ProbenahmeButton})
        b->userClick();
    EXPECT_EQ(ui.log(),
              (QStringList{QStringLiteral("show: TKombianlageForm"), QStringLiteral("show: TSFForm"),
                           QStringLiteral("show: TFAForm"), QStringLiteral("show: TPForm")}));
}

// slot indexes both the assessments array and, inside the test, the three-label array; deficient
// picks which result is expected.
struct QuestionCase {
    const char *rule;
    const char *list;
    int index;
    int slot;
    bool deficient;
};

class AbscheideranlageQuestion : public Abscheideranlage,
                                 public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(AbscheideranlageQuestion, AnswerAssessesItsSlotAndLabel)
{
    const QuestionCase &c = GetParam();
    select(f, c.list, c.index);
    // Kept in slot order: Label1 for the pipe layout, the class label for the discharge, Label2
    // for the connection.
    core::Label *labels[] = {&f.Label1, &f.EntwaesserungsystemKlasseLabel, &f.Label2};
    // A deficient answer stores {2, 2, 1}; any other answer leaves a default Bewertung.
    EXPECT_EQ(slot(c.slot), c.deficient ? (inspection::Bewertung{2, 2, 1}) : inspection::Bewertung{});
    EXPECT_EQ(labels[c.slot]->caption(), c.deficient ? Erheblich : KeineMaengel);
}

// For the pipe layout and RadioGroup1 only index 0 is free of deficiency. The discharge radio is
// deficient at 1, and the sewer combo is deficient at index 0 but not at index 5, and both of
// those land in slot 1.
INSTANTIATE_TEST_SUITE_P(
    Table, AbscheideranlageQuestion,
    ::testing::Values(QuestionCase{"PipeLayoutAgrees", "LeitungsverlaufRadioGroup", 0, 0, false},
                      QuestionCase{"PipeLayoutDisagrees", "LeitungsverlaufRadioGroup", 1, 0, true},
                      QuestionCase{"PipeLayoutNotCheckable", "LeitungsverlaufRadioGroup", 2, 0, true},
                      QuestionCase{"DischargePermitted", "EntwässerungsystemRadio", 0, 1, false},
                      QuestionCase{"DischargeNotPermitted", "EntwässerungsystemRadio", 1, 1, true},
                      QuestionCase{"SewerSystemUnknown", "EntwässerungssystemCombo", 0, 1, true},
                      QuestionCase{"SewerSystemKnown", "EntwässerungssystemCombo", 5, 1, false},
                      QuestionCase{"InstallationsConnected", "RadioGroup1", 0, 2, false},
                      QuestionCase{"InstallationsNotConnected", "RadioGroup1", 1, 2, true},
                      QuestionCase{"InstallationsUnknown", "RadioGroup1", 2, 2, true}),
    [](const auto &info) { return std::string(info.param.rule); });

// Slot 1 depends on both the discharge radio and the sewer combo. It is clear only when the
// discharge is permitted and the combo holds an accepted system; refusing the discharge afterwards
// marks it again.
TEST_F(Abscheideranlage, SewerSystemCombinesBothLists)
{
    select(f, "EntwässerungsystemRadio", 0);
    select(f, "EntwässerungssystemCombo", 0);
    EXPECT_EQ(slot(1), (inspection::Bewertung{2, 2, 1}))
        << "unknown sewer system even with a permitted discharge";

    // Typed text that the combo accepts counts as a known system, and userSetText returns whether
    // it was accepted.
    ASSERT_TRUE(f.EntwaesserungssystemCombo.userSetText(QStringLiteral("Hausanschluss an Sammelgrube")));
    EXPECT_EQ(slot(1), inspection::Bewertung{});
    EXPECT_EQ(f.EntwaesserungsystemKlasseLabel.caption(), KeineMaengel);

    select(f, "EntwässerungsystemRadio", 1);
    EXPECT_EQ(slot(1), (inspection::Bewertung{2, 2, 1})) << "a typed sewer system with a refused discharge";
}

// Answering 0 after 1 must reset both the slot and the caption instead of keeping the earlier
// mark.
TEST_F(Abscheideranlage, PipeLayoutYesAfterNoClearsTheSlot)
{
    select(f, "LeitungsverlaufRadioGroup", 1);
    select(f, "LeitungsverlaufRadioGroup", 0);
    EXPECT_EQ(slot(0), inspection::Bewertung{});
    EXPECT_EQ(f.Label1.caption(), KeineMaengel);
}

// Each OK reports only the first gap it finds, so fixing the gaps one at a time walks the whole
// check order.
TEST_F(Abscheideranlage, OkChecksListsQuestionsAndComponentsInOrder)
{
    const QString Uebersehen = QStringLiteral("message: Eingabe übersehen");
    EXPECT_EQ(ok(), QStringList{Uebersehen});
    select(f, "AnordnungRadioGroup", 0);
    // Even with an arrangement chosen, a cleared probe list still counts as an overlooked input.
    select(f, "ProbenahmeRadioGroup", -1);
    EXPECT_EQ(ok(), QStringList{Uebersehen});
    select(f, "ProbenahmeRadioGroup", 0);

    EXPECT_EQ(ok(),
              QStringList{QStringLiteral("message: Bitte ergänzen Sie die Angaben unter Leitungsverlauf!")});
    select(f, "LeitungsverlaufRadioGroup", 0);
    EXPECT_EQ(ok(),
              QStringList{QStringLiteral(
                  "message: Bitte geben Sie an ob die Einleitung der Wasserrechtl. Genehmigung entspricht")});
    select(f, "EntwässerungsystemRadio", 0);
    EXPECT_EQ(ok(), QStringList{QStringLiteral(
                        "message: Bitte machen Sie Angaben über den Anschluss an die Abscheideranlage")});
    select(f, "RadioGroup1", 0);

    // Component checks start with the sludge trap: a cleared Einbauort list makes OK name it and
    // open its window, and choosing 1 satisfies it.
    select(app.sf(), "EinbauortRadioGroup", -1);
    EXPECT_EQ(ok(), (QStringList{QStringLiteral("message: Details zum Schlammfang fehlen."),
                                 QStringLiteral("show: TSFForm")}));
    select(app.sf(), "EinbauortRadioGroup", 1);
    EXPECT_EQ(ok(), (QStringList{QStringLiteral("message: Details zum Fettabscheider fehlen."),
                                 QStringLiteral("show: TFAForm")}));
    completeSeparator();
    select(app.p(), "ProbenahmeArtRadioGroup", -1);
    EXPECT_EQ(ok(), (QStringList{QStringLiteral("message: Details zum Probenahmeschacht fehlen."),
                                 QStringLiteral("show: TPForm")}));
    // A failing check keeps this window open and leaves the main window's Label15 and sButton3
    // unchanged.
    EXPECT_TRUE(f.isShowing());
    EXPECT_EQ(main.Label15.caption(), inspection::Overview::notYetEntered());
    EXPECT_EQ(main.sButton3.imageIndex(), 2);

    select(app.p(), "ProbenahmeArtRadioGroup", 0);
    // An empty log means no message and no other window opened.
    EXPECT_EQ(ok(), QStringList{});
    EXPECT_FALSE(f.isShowing());
}

// With separate tanks and every component answered 1, the sludge trap's gap is skipped, but the
// separator details are still demanded.
TEST_F(Abscheideranlage, SeparateTanksWithoutSludgeTrapStillNeedTheSeparator)
{
    select(f, "AnordnungRadioGroup", 0);
    select(f, "SchlammfangRadioGroup", 1);
    select(f, "AbscheiderRadioGroup", 1);
    select(f, "ProbenahmeRadioGroup", 1);
    answerQuestions();
    select(app.sf(), "EinbauortRadioGroup", -1);

    EXPECT_EQ(ok(), (QStringList{QStringLiteral("message: Details zum Fettabscheider fehlen."),
                                 QStringLiteral("show: TFAForm")}));
    completeSeparator();
    EXPECT_EQ(ok(), QStringList{});
    // "S-F-P" stands for arrangement 0; the maker and size parts come from the combined-unit
    // window, which is left untouched here.
    EXPECT_EQ(main.Label14.caption(), QStringLiteral("S-F-P  /  Bitte wählen...  /  NS 2"));
}

// The maker and nominal size in Label14 are copied from the combined-unit window's combos.
// Arrangement 2 writes "S/F/P" and arrangement 1 writes "S/F-P".
TEST_F(Abscheideranlage, CompactUnitNeedsItsDetailsAndNamesTheSystem)
{
    select(f, "AnordnungRadioGroup", 2);
    answerQuestions();
    EXPECT_EQ(ok(), (QStringList{QStringLiteral("message: Details zur Kombianlage fehlen."),
                                 QStringLiteral("show: TKombianlageForm")}));
    completeCombinedUnit();
    select(app.p(), "ProbenahmeArtRadioGroup", 1);
    app.kombianlage().HerstellerComboBox.setText(QStringLiteral("MALL Umweltsysteme"));
    app.kombianlage().NenngroesseComboBox.setText(QStringLiteral("4"));

    EXPECT_EQ(ok(), QStringList{});
    EXPECT_EQ(main.Label14.caption(), QStringLiteral("S/F/P  /  MALL Umweltsysteme  /  NS 4"));

    select(f, "AnordnungRadioGroup", 1);
    // Only the system line matters here, so the log is ignored.
    ok();
    EXPECT_EQ(main.Label14.caption(), QStringLiteral("S/F-P  /  MALL Umweltsysteme  /  NS 4"));
}

// With no arrangement and every list at 1, OK still asks for the combined unit. On success Label14
// keeps its not-entered text while Label15 gets the class.
TEST_F(Abscheideranlage, PlaceholderArrangementDemandsTheCompactUnitAndLeavesTheSystemLine)
{
    for (const char *list :
         {"KombianlageRadioGroup", "SchlammfangRadioGroup", "AbscheiderRadioGroup", "ProbenahmeRadioGroup"})
        select(f, list, 1);
    answerQuestions();
    EXPECT_EQ(ok(), (QStringList{QStringLiteral("message: Details zur Kombianlage fehlen."),
                                 QStringLiteral("show: TKombianlageForm")}));
    completeCombinedUnit();
    EXPECT_EQ(ok(), QStringList{});
    EXPECT_EQ(main.Label14.caption(), inspection::Overview::notYetEntered());
    EXPECT_EQ(main.Label15.caption(), QStringLiteral("Mängelfrei"));
}

// All answers at 0 give overall class 0, shown as "Mängelfrei" in the window text colour. Setting
// the third question to 2 raises the class to 2, shown as "erhebliche Mängel" in red.
TEST_F(Abscheideranlage, OkShowsTheOverallClassAndMarksTheAreaDone)
{
    select(f, "AnordnungRadioGroup", 1);
    completeCombinedUnit();
    select(app.p(), "ProbenahmeArtRadioGroup", 0);

    answerQuestions(0, 0, 0);
    ok();
    EXPECT_EQ(app.inspection().assessments.GesamtklasseAbscheideranlage, 0);
    EXPECT_EQ(main.Label15.caption(), QStringLiteral("Mängelfrei"));
    EXPECT_EQ(main.Label15.color(), core::Colors::WindowText);
    EXPECT_EQ(main.sButton3.imageIndex(), app::TForm1::DoneImage);

    answerQuestions(0, 0, 2);
    ok();
    EXPECT_EQ(app.inspection().assessments.GesamtklasseAbscheideranlage, 2);
    EXPECT_EQ(main.Label15.caption(), QStringLiteral("erhebliche Mängel"));
    EXPECT_EQ(main.Label15.color(), core::Colors::Red);
}

// canClose() refuses while the window is shown. Abbrechen hides it but keeps the selection and its
// assessment, so cancelling undoes nothing.
TEST_F(Abscheideranlage, OnlyOkAndAbbrechenLeaveTheWindow)
{
    f.shown();
    EXPECT_FALSE(f.canClose());
    select(f, "LeitungsverlaufRadioGroup", 1);
    f.AbbrechenButton.userClick();
    EXPECT_FALSE(f.isShowing());
    EXPECT_EQ(f.LeitungsverlaufRadioGroup.index(), 1);
    EXPECT_EQ(slot(0), (inspection::Bewertung{2, 2, 1}));
}

} // namespace
