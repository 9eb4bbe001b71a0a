/*
 * Drives the main window through a ScriptedUi without a display. User actions go through
 * userClick, userSelect, userSetText and userEnter, and the ui log records messages, questions and
 * shown forms in order; several tests compare that log whole. Each test gets a fresh App from the
 * fixture.
 */
#include "app/startenv.h"

#include "areas/abscheideranlageform.h"
#include "areas/anlagengepr.h"
#include "calc/forms/bautechnerfassen.h"
#include "calc/forms/bemessungform.h"
#include "documents/forms/drucken.h"

#include <gtest/gtest.h>

using namespace app;

// Declaration order matters: ui must exist before App takes it, and f is bound only after app is
// built.
class MainWindow : public testing::Test {
protected:
    core::ScriptedUi ui;
    App app{ui};
    TForm1 &f = app.form1();
};

TEST_F(MainWindow, KindOfBusinessSwitchesTheSizingPage)
{
    calc::TBemessungForm &sizing = app.bemessung();
    // Selecting a business kind on the main window also switches the sizing form's page, which
    // sheets are shown or enabled, and its Anwendungsfalledit index.
    f.BetreiberBetriebComboBox.userSelect(2); // Fleischerei
    EXPECT_EQ(sizing.PageControl1.index(), 0);
    EXPECT_TRUE(sizing.FleischSheet.visible());
    EXPECT_FALSE(sizing.KuechenSheet.visible());
    EXPECT_EQ(sizing.Anwendungsfalledit.index(), 2);

    f.BetreiberBetriebComboBox.userSelect(10); // Spülprozesse
    EXPECT_EQ(sizing.PageControl1.index(), 1);
    EXPECT_TRUE(sizing.KuechenSheet.enabled());
    EXPECT_FALSE(sizing.FleischSheet.enabled());

    // Typed text is matched too: "Bäckerei" leaves page 1 and sets Anwendungsfalledit to index 10.
    f.BetreiberBetriebComboBox.userSetText(QStringLiteral("Bäckerei"));
    EXPECT_EQ(sizing.PageControl1.index(), 1);
    EXPECT_EQ(sizing.Anwendungsfalledit.index(), 10);
}

TEST_F(MainWindow, SizingNeedsTheKindOfBusiness)
{
    // Without a business kind the sizing button only shows the message; after a selection it shows
    // TBemessungForm.
    f.sButton4.userClick();
    EXPECT_EQ(ui.log(),
              QStringList{QStringLiteral("message: Bitte wählen Sie noch die art des Betriebes aus")});
    f.BetreiberBetriebComboBox.userSelect(5);
    f.sButton4.userClick();
    EXPECT_EQ(ui.log().last(), QStringLiteral("show: TBemessungForm"));
}

TEST_F(MainWindow, LocationExampleIsClearedOnEnterOnly)
{
    // The first enter clears the field, yet a text set afterwards survives enter.
    f.Standortedit.userEnter();
    EXPECT_EQ(f.Standortedit.text(), QString());
    f.Standortedit.setText(QStringLiteral("Küche Nord"));
    f.Standortedit.userEnter();
    EXPECT_EQ(f.Standortedit.text(), QStringLiteral("Küche Nord"));
}

TEST_F(MainWindow, RemarksTakeTwoHundredFiftyCharactersAndNoLineBreak)
{
    // 251 characters are cut to 250, and CR LF becomes one space.
    f.HinweiseMemo.userSetText(QString(250, u'a') + u'b');
    EXPECT_EQ(f.HinweiseMemo.text(), QString(250, u'a'));
    f.HinweiseMemo.userSetText(QStringLiteral("Zeile 1\r\nZeile 2"));
    EXPECT_EQ(f.HinweiseMemo.text(), QStringLiteral("Zeile 1 Zeile 2"));
}

TEST_F(MainWindow, ClosingQuestionAnsweredNoKeepsTheProgram)
{
    // Queued answers are used by the next questions in order; the question's caption is checked
    // apart from its text.
    ui.answers.push_back(core::Answer::No);
    f.Beenden1.userClick();
    EXPECT_EQ(ui.log(), QStringList{QStringLiteral("question: Wollen sie das Programm beenden? -> No")});
    EXPECT_EQ(ui.lastCaption(), QStringLiteral("Haben Sie das Projekt gespeichert?"));
    EXPECT_FALSE(f.closeRequested());
}

TEST_F(MainWindow, ClosingAChangedProjectAsksToSaveAndAbbrechenKeepsIt)
{
    // A changed field turns the exit question into a save question; Cancel stops the close and
    // keeps the edit.
    f.AuftraggeberFirmaEdit.setText(QStringLiteral("Mensa GmbH"));
    ui.answers.push_back(core::Answer::Cancel);
    f.Beenden1.userClick();
    EXPECT_EQ(ui.log(), QStringList{QStringLiteral("question: Änderungen am Projekt speichern? -> Cancel")});
    EXPECT_FALSE(f.closeRequested());
    EXPECT_EQ(f.AuftraggeberFirmaEdit.text(), QStringLiteral("Mensa GmbH"));
}

TEST_F(MainWindow, SketchButtonAsksForTheConfigurationFirst)
{
    // An unset configuration gives a message and then the configuration form; once the three radio
    // groups are set, the capture form opens with its second button recaptioned and moved.
    f.sButton7.userClick();
    EXPECT_EQ(ui.log(), (QStringList{"message: Bitte geben Sie erst an, wie die Anlage ausgestattet ist!",
                                     "show: TAbscheideranlageForm"}));

    ui.clearLog();
    app.abscheideranlage().AnordnungRadioGroup.setIndex(1);
    app.abscheideranlage().KombianlageRadioGroup.setIndex(0);
    app.abscheideranlage().SchlammfangRadioGroup.setIndex(0);
    f.sButton7.userClick();
    const calc::TBautechnErfassen &capture = app.bautechnErfassen();
    EXPECT_TRUE(capture.JvNavPanelButton1.visible());
    EXPECT_EQ(capture.JvNavPanelButton2.caption(), QStringLiteral("Kombianlage Daten erfassen / ändern"));
    EXPECT_EQ(capture.JvNavPanelButton2.left(), 112);
    EXPECT_EQ(ui.log(), QStringList{QStringLiteral("show: TBautechnErfassen")});
}

TEST_F(MainWindow, TechnicalInspectionOpensTheInspectedPartsOnlyWhenChecking)
{
    // whileModal runs while the dialog is open: the box must already be ticked by then, CheckBox5
    // is ticked and the dialog closed. Unticking opens nothing, so the log keeps its one entry.
    ui.whileModal = [this](core::Form &form) {
        EXPECT_TRUE(f.TechnischePruefungCheckBox.checked());
        app.anlagenGepr().CheckBox5.userCheck(true);
        form.close();
    };
    f.TechnischePruefungCheckBox.userCheck(true);
    EXPECT_EQ(ui.log(), QStringList{QStringLiteral("show: TAnlagenGepr")});
    EXPECT_TRUE(app.anlagenGepr().Edit1.enabled());
    f.TechnischePruefungCheckBox.userCheck(false);
    EXPECT_FALSE(f.TechnischePruefungCheckBox.checked());
    EXPECT_EQ(ui.log().size(), 1);
}

TEST_F(MainWindow, PanelsFollowTheWindowWidth)
{
    f.FormResize(1367);
    EXPECT_EQ(f.PruefanlassPanel.left(), 483);
    EXPECT_EQ(f.VorschriftPanel.left(), 641);
}

TEST_F(MainWindow, ReportDialogProposesTheDeadlineFromTheHighestFrist)
{
    struct Case {
        std::function<void(inspection::Assessments &)> given;
        int proposedIndex;
    };
    // Each case sets Frist values and expects a proposed BefristungComboBox index: none gives 0,
    // and the highest Frist decides, e.g. 1 gives 2, 2 with 1 gives 4, 3 gives 5, 4 gives 6.
    const Case cases[] = {{[](inspection::Assessments &) {}, 0},
                          {[](inspection::Assessments &a) { a.Ordnungspruefung[2].Frist = 1; }, 2},
                          {[](inspection::Assessments &a) {
                               a.Wartung[8].Frist = 2;
                               a.Dichtheit[0].Frist = 1;
                           },
                           4},
                          {[](inspection::Assessments &a) { a.Bemessungsfragen[1].Frist = 3; }, 5},
                          {[](inspection::Assessments &a) { a.Waschmittel[1].Frist = 4; }, 6}};
    for (const Case &c : cases) {
        // Cleared before each case so earlier Frist values cannot raise the proposal.
        app.inspection().assessments = {};
        c.given(app.inspection().assessments);
        ui.clearLog();
        f.Drucken1.userClick();
        EXPECT_EQ(app.drucken().BefristungComboBox.index(), c.proposedIndex);
        EXPECT_EQ(ui.log(), QStringList{QStringLiteral("show: TDrucken")});
    }
}
