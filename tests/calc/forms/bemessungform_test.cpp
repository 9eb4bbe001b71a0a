/*
 * Exercises the sizing window and its follow-up questions through the test UI. A table of pages
 * checks that each calculate button reports the first missing input alone and computes only when
 * all inputs are given. Further tests cover colour marking, mutually exclusive quantity fields,
 * decimal points and the kind of establishment shared with the main window. A second table
 * compares the computed hotel-kitchen result, NS 2 and 200 l, with installed values. It checks
 * both assessment slots and the main window's labels, and whether OK, cancel or loading ask the
 * follow-up questions. The last tests check how each answer sets its slot and when that window may
 * close.
 */
#include "app/form1.h"
#include "calc/forms/bemessung2form.h"
#include "calc/forms/bemessungform.h"
#include "calcfixture.h"

#include <functional>

namespace {

using Step = std::function<void(calc::TBemessungForm &)>;

// One check of a page: the message it gives while its input is missing, and the input.
struct Pruefschritt {
    // The exact text the calculate button is expected to show while this input is still missing.
    const char *message;
    // Supplies the input so that the next click moves on to the following check.
    Step fill;
};

Step setText(const char *control, const char *text)
{
    // The string literals are captured as pointers, and they live for the whole program, so the
    // step can run later. The control is looked up by object name only when the step runs. An
    // ASSERT here ends only this step but still fails the test.
    return [=](calc::TBemessungForm &f) {
        ASSERT_TRUE(f.control(QString::fromUtf8(control))->userSetText(QString::fromUtf8(text))) << control;
    };
}

Step select(const char *control, int index)
{
    // Selects by list index, not by caption, so each case depends on the order of its list
    // entries.
    return [=](calc::TBemessungForm &f) {
        ASSERT_TRUE(f.control(QString::fromUtf8(control))->userSelect(index)) << control;
    };
}

struct PageCase {
    // Used only to name the test instance.
    const char *page;
    // Object name of the button that calculates this page.
    const char *calculate;
    // Inputs that no check asks for, filled before the first click.
    std::vector<Step> preset;
    std::vector<Pruefschritt> checks;
    // Object names of the labels that show NS and volume; ns and volume are the texts expected in
    // them after the last fill.
    const char *nsLabel;
    const char *volumeLabel;
    QString ns;
    QString volume;
};

class BemessungPages : public CalcFormsTest, public ::testing::WithParamInterface<PageCase> {};

// Each missing input is reported alone, in the page's order; only a complete page computes.
TEST_P(BemessungPages, ReportsMissingInputsInOrderThenComputes)
{
    const PageCase &c = GetParam();
    calc::TBemessungForm &f = app.bemessung();
    for (const Step &step : c.preset)
        step(f);
    // A copy of the first assessment slot, so the final check can show that calculating alone
    // leaves it as it was.
    const inspection::Bewertung untouched = app.inspection().assessments.Bemessung[0];
    for (const Pruefschritt &check : c.checks) {
        ui.clearLog();
        // Each click must report exactly the current check's message, and the NS label and
        // requiredNS must stay empty, so no partial result slips through.
        ASSERT_TRUE(f.control(QString::fromUtf8(c.calculate))->userClick());
        ASSERT_EQ(ui.messages(), QStringList{QString::fromUtf8(check.message)});
        EXPECT_EQ(f.control(QString::fromUtf8(c.nsLabel))->text(), QString());
        EXPECT_EQ(app.inspection().sizing.requiredNS, 0);
        check.fill(f);
    }
    ui.clearLog();
    ASSERT_TRUE(f.control(QString::fromUtf8(c.calculate))->userClick());
    EXPECT_TRUE(ui.messages().isEmpty()) << ui.messages().join(u'|').toStdString();
    EXPECT_EQ(f.control(QString::fromUtf8(c.nsLabel))->text(), c.ns);
    EXPECT_EQ(f.control(QString::fromUtf8(c.volumeLabel))->text(), c.volume);
    // The stored size is compared as text so one expected string serves both the label and the
    // state.
    EXPECT_EQ(QString::number(app.inspection().sizing.requiredNS), c.ns);
    EXPECT_EQ(app.inspection().assessments.Bemessung[0], untouched) << "calculating alone assesses nothing";
}

// Each case lists its checks in the order the page reports them. In the meat case, "0" in MpEdit
// counts as an answer and the next check asks for V. Volume follows the size in these cases: 100 l
// per size unit without slaughter, so NS 40 gives 4000 l and NS 2 gives 200 l. With slaughter
// chosen on the detailed page it is 200 l per unit, so NS 2 gives 400 l.
INSTANTIATE_TEST_SUITE_P(
    Table, BemessungPages,
    ::testing::Values(
        // 1000 l over five days, small plant, one hour: Qs = 200 * 20 * 30 / 3600 = 33.3 -> NS 40;
        // slaughter unanswered counts as "Nein".
        PageCase{"Fleisch",
                 "Button2",
                 {},
                 {{"Schmutzwasser Eingabe erforderlich !", setText("MpEdit", "0")},
                  {"Schmutzwasser Eingabe vergessen !", setText("VEdit", "1000")},
                  {"Betriebsgröße Eingabe erforderlich", select("FRadioGroup", 0)},
                  {"Dichtefaktor Eingabe erforderlich", select("FdRadioGroup", 0)},
                  {"Temperatur Eingabe erforderich!", select("FtRadioGroup", 0)},
                  {"Reiigungsmittel Eingabe erforderlich!", select("FrRadioGroup", 0)}},
                 "NSLabel",
                 "SFLabel",
                 QStringLiteral("40"),
                 QStringLiteral("4000 Liter")},
        // Hotel kitchen, 100 meals, 10 hours: V = 10000, Qs = 1.39 -> NS 2.
        PageCase{"Kueche",
                 "Button4",
                 {select("tkedit", 9)},
                 {{"Bei Schmutzwassermenge eine Eingabe vergessen !", setText("mkedit", "100")},
                  {"Anwendungsfall!", select("Anwendungsfalledit", 5)},
                  {"Dichtefaktor Eingabe erforderlich", select("fdkradiogroup", 0)},
                  {"Temperatur Eingabe erforderlich!", select("ftkRadiogroup", 0)},
                  {"Reinigungsmittelanwendung Eingabe erforderlich", select("frkradiogroup", 0)}},
                 "NSKLabel",
                 "SFKLAbel",
                 QStringLiteral("2"),
                 QStringLiteral("200 Liter")},
        // Six sinks with trap: 6 * 0.8 * 0.2 = 0.96 -> NS 2, with slaughter 400 l.
        PageCase{"Summation",
                 "Button8",
                 {setText("LabeledEdit5", "6")},
                 {{"Bitte ergänzen Sie die Eingabe für den Dichtefaktor", select("RadioGroup1", 0)},
                  {"Bitte ergänzen Sie die Eingabe für die Zulauftemperatur", select("RadioGroup2", 0)},
                  {"Bitte ergänzen Sie die Eingabe für den Erschwernissfaktor", select("RadioGroup3", 0)},
                  {"Bitte ergänzen Sie die Eingabe zur Schlachtung", select("RadioGroup4", 0)}},
                 "Label31",
                 "Label32",
                 QStringLiteral("2"),
                 QStringLiteral("400 Liter")}),
    [](const ::testing::TestParamInfo<PageCase> &info) { return std::string(info.param.page); });

TEST_F(CalcFormsTest, DetailedPageMarksAMissingFactorRedAndAnAnsweredOneGreen)
{
    calc::TBemessungForm &f = app.bemessung();
    // With no factor chosen, the first factor list is flagged red. Answering it turns it light
    // green, and the next click moves the red mark to the following list.
    f.Button8.userClick();
    EXPECT_EQ(f.RadioGroup1.color(), core::Colors::Red);
    f.RadioGroup1.userSelect(1);
    EXPECT_EQ(f.RadioGroup1.color(), core::Colors::LightGreen);
    f.Button8.userClick();
    EXPECT_EQ(f.RadioGroup2.color(), core::Colors::Red);
}

TEST_F(CalcFormsTest, QuantityFieldsExcludeEachOtherAndStoreAtOnce)
{
    calc::TBemessungForm &f = app.bemessung();
    // Entering V blocks the production field at once and writes 500 into the sizing state without
    // any calculate click.
    f.VEdit.userSetText(QStringLiteral("500"));
    EXPECT_FALSE(f.MpEdit.enabled());
    EXPECT_FALSE(f.MpEditLabel.enabled());
    // The blocked field is reset to "0", so an old production figure cannot feed the calculation.
    EXPECT_EQ(f.MpEdit.text(), QStringLiteral("0"));
    EXPECT_EQ(app.inspection().sizing.V, 500);
    // Emptying V frees the production field again.
    f.VEdit.userSetText(QString());
    EXPECT_TRUE(f.MpEdit.enabled());
    f.MpEdit.userSetText(QStringLiteral("80"));
    EXPECT_FALSE(f.VEdit.enabled());
    EXPECT_EQ(app.inspection().sizing.Mp, 80);

    // The kitchen page pairs its meals field and its waste-water field the same way.
    f.mkedit.userSetText(QStringLiteral("120"));
    EXPECT_FALSE(f.VkEdit.enabled());
    EXPECT_FALSE(f.VkEditLabel.enabled());
    EXPECT_EQ(f.VkEdit.text(), QStringLiteral("0"));
    EXPECT_EQ(app.inspection().sizing.M, 120);
}

// The hotel kitchen needs NS 2 and 200 l; installed values decide the two sizing slots.
struct InstalledCase {
    // Installed separator size and sludge-trap volume, written to the published data before the
    // window opens.
    int ns;
    int volume;
    // Whether slot 0, the size, and slot 1, the trap volume, are expected to hold the defect
    // triple.
    bool nsDefect;
    bool volumeDefect;
};

class KuechenBemessung : public CalcFormsTest {
protected:
    // Fills the kitchen page completely: hotel kitchen at index 5, 100 meals, hours index 9 and
    // the first choice of each factor. Every calculation from it gives NS 2 and 200 l.
    void hotelKitchen()
    {
        calc::TBemessungForm &f = app.bemessung();
        f.Anwendungsfalledit.userSelect(5);
        f.mkedit.userSetText(QStringLiteral("100"));
        f.tkedit.userSelect(9);
        f.fdkradiogroup.userSelect(0);
        f.ftkRadiogroup.userSelect(0);
        f.frkradiogroup.userSelect(0);
    }
};

class BemessungAssessment : public KuechenBemessung, public ::testing::WithParamInterface<InstalledCase> {};

TEST_P(BemessungAssessment, ComparesWithTheInstalledSeparatorAndSludgeTrap)
{
    const InstalledCase &c = GetParam();
    // The installed values are set before the window runs, because pressing OK compares them.
    app.inspection().published.NenngroesseNS = c.ns;
    app.inspection().published.SchlammfangInhalt = c.volume;
    hotelKitchen();
    bool sizingOpenWhileAsked = false;
    // One handler serves both modal windows. The sizing window is closed with OK. The follow-up
    // window opens from within that OK, gets the two no-defect answers and its own OK.
    ui.whileModal = [&](core::Form &form) {
        if (form.className() == u"TBemessungForm") {
            app.bemessung().Button3.userClick();
            EXPECT_FALSE(form.isShowing()) << "OK closes the window";
        } else {
            // Shows that the questions are asked while the sizing window's OK is still being
            // handled.
            sizingOpenWhileAsked = app.bemessung().isShowing();
            app.bemessung2().RadioGroup1.userSelect(0);
            app.bemessung2().RadioGroup2.userSelect(1);
            app.bemessung2().OKButton.userClick();
        }
    };
    app.bemessung().showModal();

    // The triples are compared as whole values; in these cases a slot holds either this defect
    // triple or the default.
    const inspection::Bewertung defect{2, 3, 1};
    const inspection::Bewertung none{};
    EXPECT_EQ(app.inspection().assessments.Bemessung[0], c.nsDefect ? defect : none);
    EXPECT_EQ(app.inspection().assessments.Bemessung[1], c.volumeDefect ? defect : none);
    const app::TForm1 &main = app.form1();
    EXPECT_EQ(main.Label18.caption(), c.nsDefect ? QStringLiteral("Abscheideranlagen NS nicht ausreichend")
                                                 : QStringLiteral("Abscheideranlagen NS ist ausreichend"));
    EXPECT_EQ(main.Label18.color(), c.nsDefect ? core::Colors::Red : core::Colors::WindowText);
    // Label19 names the computed size whatever is installed.
    EXPECT_EQ(main.Label19.caption(), QStringLiteral("Errechnete Nenngröße: NS 2"));
    EXPECT_EQ(main.sButton4.imageIndex(), app::TForm1::DoneImage);
    EXPECT_TRUE(ui.log().contains(QStringLiteral("show: TBemessung2Form")));
    EXPECT_TRUE(sizingOpenWhileAsked);
}

// The last two cases are each short on one side only: NS 1 below NS 2, and a trap one liter below
// 200. So each slot is decided on its own.
INSTANTIATE_TEST_SUITE_P(Table, BemessungAssessment,
                         ::testing::Values(InstalledCase{2, 200, false, false}, // equal is enough
                                           InstalledCase{0, 0, true, true},     // nothing confirmed yet
                                           InstalledCase{1, 200, true, false},
                                           InstalledCase{4, 199, false, true}));

TEST_F(KuechenBemessung, LoadingAssessesWithoutAskingTheFollowUpQuestions)
{
    // Button3Click is called directly rather than through a user click. With LoadingProject set it
    // must assess without opening the follow-up window.
    app.inspection().context.LoadingProject = true;
    hotelKitchen();
    app.bemessung().Button3Click();
    // No installed values are set in this test, so the size slot is expected to hold the defect.
    EXPECT_EQ(app.inspection().assessments.Bemessung[0], (inspection::Bewertung{2, 3, 1}));
    EXPECT_FALSE(ui.log().contains(QStringLiteral("show: TBemessung2Form")));
    EXPECT_EQ(app.form1().sButton4.imageIndex(), app::TForm1::DoneImage);
}

TEST_F(KuechenBemessung, AbbrechenClosesEveryPageWithoutAssessing)
{
    hotelKitchen();
    // Each run reopens the window, calculates the kitchen page with Button4, and closes with one
    // of the three cancel buttons.
    for (core::Button *cancel :
         {&app.bemessung().Button6, &app.bemessung().Button5, &app.bemessung().Button7}) {
        // cancel is captured by reference; the handler only runs inside this iteration's
        // showModal, so it always sees the current button.
        ui.whileModal = [&](core::Form &form) {
            app.bemessung().Button4.userClick();
            cancel->userClick();
            EXPECT_FALSE(form.isShowing()) << cancel->name().toStdString();
        };
        app.bemessung().showModal();
    }
    // Cancelling keeps the computed figures on the page but assesses nothing.
    EXPECT_EQ(app.bemessung().NSKLabel.caption(), QStringLiteral("2")) << "the results stay";
    EXPECT_EQ(app.inspection().assessments.Bemessung[0], inspection::Bewertung{});
    EXPECT_EQ(app.form1().Label18.caption(), inspection::Overview::notYetEntered());
    EXPECT_FALSE(ui.log().contains(QStringLiteral("show: TBemessung2Form")));
}

TEST_F(KuechenBemessung, AStoppedCalculationConfirmsNothing)
{
    const int imageBefore = app.form1().sButton4.imageIndex();
    hotelKitchen();
    // Button4 calculates the kitchen page, and its formula label spells out Qs and the three
    // factors.
    app.bemessung().Button4.userClick();
    EXPECT_EQ(app.bemessung().QsKLabel.caption(),
              QStringLiteral("Qs = 1,389 l/s  ×  Fd 1  ×  Ft 1  ×  Fr 1  =  1,389  →  NS 2"));
    // The cleaning-agent choice is cleared after a good calculation, so OK must check the page
    // again instead of relying on the earlier result.
    app.bemessung().frkradiogroup.setIndex(-1);
    ui.clearLog();
    app.bemessung().Button3.userClick();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Reinigungsmittelanwendung Eingabe erforderlich")});
    EXPECT_EQ(app.inspection().assessments.Bemessung[0], inspection::Bewertung{});
    EXPECT_EQ(app.form1().Label18.caption(), inspection::Overview::notYetEntered());
    // The main window's sizing button keeps its image, so nothing is marked done.
    EXPECT_EQ(app.form1().sButton4.imageIndex(), imageBefore);
}

TEST_F(CalcFormsTest, ASizeBeyondTheTableLeavesNoSizeToConfirm)
{
    calc::TBemessungForm &f = app.bemessung();
    f.LabeledEdit5.userSetText(QStringLiteral("6"));
    for (core::ChoiceList *c : {&f.RadioGroup1, &f.RadioGroup2, &f.RadioGroup3, &f.RadioGroup4})
        c->userSelect(0);
    f.Button8.userClick();
    ASSERT_EQ(f.Label31.caption(), QStringLiteral("2"));
    f.LabeledEdit8.userSetText(QStringLiteral("100")); // 100 * 4.0 * 0.2 = 80, times 1.5 is beyond NS 100
    f.RadioGroup1.userSelect(1);
    ui.clearLog();
    f.Button9.userClick();
    EXPECT_EQ(ui.messages().size(), 1);
    // The earlier NS 2 is erased, not kept, so there is no size left to confirm and nothing is
    // assessed.
    EXPECT_EQ(f.Label31.caption(), QString());
    EXPECT_EQ(app.inspection().sizing.requiredNS, 0);
    EXPECT_EQ(app.inspection().assessments.Bemessung[0], inspection::Bewertung{});
    EXPECT_FALSE(ui.log().contains(QStringLiteral("show: TBemessung2Form")));
}

// A point typed where the comma belongs names the field and keeps the previous results.
TEST_F(CalcFormsTest, APointInANumberIsReportedWithTheFieldAndKeepsTheResults)
{
    calc::TBemessungForm &f = app.bemessung();
    f.MpEdit.userSetText(QStringLiteral("0"));
    f.VEdit.userSetText(QStringLiteral("1000"));
    for (core::ChoiceList *c : {&f.FRadioGroup, &f.FdRadioGroup, &f.FtRadioGroup, &f.FrRadioGroup})
        c->userSelect(0);
    f.Button2.userClick();
    ASSERT_EQ(f.NSLabel.caption(), QStringLiteral("40"));
    // Snapshot of the whole sizing state after the valid 1000 l calculation.
    const inspection::SizingState before = app.inspection().sizing;

    ui.clearLog();
    f.VEdit.userSetText(QStringLiteral("1.500"));
    f.Button2.userClick();
    const QStringList messages = ui.messages();
    // Two messages are expected for this one click. Each names the field by its label text and
    // quotes what was typed.
    ASSERT_EQ(messages.size(), 2);
    for (const QString &m : messages) {
        EXPECT_TRUE(
            m.contains(QStringLiteral("Durchschnittlich täglich anfallende Schmutzwassermenge in Liter")))
            << m.toStdString();
        EXPECT_TRUE(m.contains(QStringLiteral("1.500"))) << m.toStdString();
    }
    // The labels and the stored V and Qs still hold the 1000 l result.
    EXPECT_EQ(f.NSLabel.caption(), QStringLiteral("40"));
    EXPECT_EQ(f.SFLabel.caption(), QStringLiteral("4000 Liter"));
    EXPECT_EQ(app.inspection().sizing.V, before.V);
    EXPECT_EQ(app.inspection().sizing.Qs, before.Qs);

    // An emptied count of the detailed page is refused the same way.
    ui.clearLog();
    f.LabeledEdit3.userSetText(QString());
    f.Button8.userClick();
    ASSERT_EQ(ui.messages().size(), 1);
    // The message names the emptied line by its caption.
    EXPECT_TRUE(ui.messages().first().contains(QStringLiteral("Kochkessel Auslauf 70 mm")));
    EXPECT_EQ(app.inspection().sizing.Qs, before.Qs);
}

TEST_F(CalcFormsTest, KindOfEstablishmentSwitchesPagesOnlyFromTheMainWindow)
{
    app::TForm1 &main = app.form1();
    calc::TBemessungForm &f = app.bemessung();
    // The main window's combo and the page's list share indexes. Choosing 3 in the main window
    // sets index 3 here and shows the meat tab, index 0, with the kitchen tab hidden.
    main.BetreiberBetriebComboBox.userSelect(3);
    EXPECT_EQ(f.Anwendungsfalledit.index(), 3);
    EXPECT_EQ(f.PageControl1.index(), 0);
    EXPECT_TRUE(f.FleischSheet.visible());
    EXPECT_FALSE(f.KuechenSheet.visible());

    // A change on the sizing page is copied back without switching pages, so the kitchen tab stays
    // hidden until the main window chooses.
    f.Anwendungsfalledit.userSelect(5);
    EXPECT_EQ(main.BetreiberBetriebComboBox.index(), 5);
    EXPECT_EQ(f.PageControl1.index(), 0) << "the copy back switches no page";
    EXPECT_FALSE(f.KuechenSheet.visible());

    // Index 0 chosen in the main window switches to the kitchen tab and hides the meat tab.
    main.BetreiberBetriebComboBox.userSelect(0);
    EXPECT_EQ(f.PageControl1.index(), 1);
    EXPECT_TRUE(f.KuechenSheet.visible());
    EXPECT_FALSE(f.FleischSheet.visible());

    // Going back to "... bitte auswählen" makes the main window ask for the kind again.
    f.Anwendungsfalledit.userSelect(11);
    EXPECT_EQ(main.BetreiberBetriebComboBox.text(), QStringLiteral("... bitte auswählen"));
    ui.clearLog();
    // sButton4 refuses to go on until a kind is chosen again.
    main.sButton4.userClick();
    EXPECT_EQ(ui.messages(), QStringList{QStringLiteral("Bitte wählen Sie noch die art des Betriebes aus")});
}

struct FrageCase {
    const char *list;
    int index;
    // Index into assessments.Bemessungsfragen that the answer is expected to set.
    std::size_t slot;
    const char *label;
    bool defect;
};

class Bemessungsfragen : public CalcFormsTest, public ::testing::WithParamInterface<FrageCase> {};

TEST_P(Bemessungsfragen, AnswerSetsSlotAndLabel)
{
    const FrageCase &c = GetParam();
    calc::TBemessung2Form &f = app.bemessung2();
    // Lists and labels are found by object name; fromLatin1 suffices because these names are plain
    // ASCII.
    ASSERT_TRUE(f.control(QString::fromLatin1(c.list))->userSelect(c.index));
    EXPECT_EQ(app.inspection().assessments.Bemessungsfragen[c.slot],
              (c.defect ? inspection::Bewertung{2, 2, 1} : inspection::Bewertung{}));
    EXPECT_EQ(f.control(QString::fromLatin1(c.label))->text(),
              c.defect ? QStringLiteral("erheblicher Mangel, 3 Monate Frist")
                       : QStringLiteral("Keine Mängel"));
}

// The two questions are worded the other way round: index 1 is the defect for RadioGroup1, index 0
// for RadioGroup2.
INSTANTIATE_TEST_SUITE_P(Table, Bemessungsfragen,
                         ::testing::Values(FrageCase{"RadioGroup1", 0, 0, "Label2", false},
                                           FrageCase{"RadioGroup1", 1, 0, "Label2", true},
                                           FrageCase{"RadioGroup2", 0, 1, "Label7", true},
                                           FrageCase{"RadioGroup2", 1, 1, "Label7", false}));

TEST_F(CalcFormsTest, FollowUpQuestionsCanOnlyBeLeftAnswered)
{
    calc::TBemessung2Form &f = app.bemessung2();
    // Before any answer the window refuses to close.
    EXPECT_FALSE(f.canClose());
    ui.whileModal = [&](core::Form &) {
        // The first OK has no answer and the second has only the first answer; both must leave the
        // window open. The third OK, after both answers, closes it.
        f.OKButton.userClick();
        f.RadioGroup1.userSelect(0);
        f.OKButton.userClick();
        EXPECT_TRUE(f.isShowing());
        f.RadioGroup2.userSelect(1);
        f.OKButton.userClick();
        EXPECT_FALSE(f.isShowing());
    };
    f.showModal();
    // Exactly two messages: one for each refused OK and none from the final one.
    EXPECT_EQ(ui.messages(), (QStringList{QStringLiteral("Eingabe erforderlich:  ...!"),
                                          QStringLiteral("Eingabe erforderlich: ...!")}));
}

} // namespace
