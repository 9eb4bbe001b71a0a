/*
 * Drives the tightness window. The constructor labels the lists, sets the starting answers,
 * disables the line controls and routes each click to a handler. Each handler enables the controls
 * its answer allows and writes one of the seven Dichtheit slots through assess or assessLine, so
 * slot positions follow the Slot enum. The mode list decides whether the joint slot or the two
 * separate slots count, and it resets the others to 0, 0. The documents list gates the three line
 * lists. OK refuses unanswered lists one panel at a time; once all checks pass, it folds the slots
 * into the overall class and marks the area done.
 */
#include "areas/dichtheitform.h"

#include "areas/pruefprotokoll1form.h"
#include "areas/pruefprotokoll2form.h"

namespace areas {

namespace {
// Indices into geprueft(): 0 is "geprüft" and 1 is "nicht geprüft". The three line lists compare
// their index against these.
constexpr int Geprueft = 0;
constexpr int NichtGeprueft = 1;

// Sets the same enabled state on each listed control, in order.
void enable(std::initializer_list<core::Control *> controls, bool on)
{
    for (core::Control *c : controls)
        c->setEnabled(on);
}
} // namespace

TDichtheitForm::TDichtheitForm(core::Ui &ui, inspection::Inspection &state,
                               TPrufProtokoll1Form &prufProtokoll1, TPrufProtokoll2Form &prufProtokoll2)
    : inspection::InspectionForm(ui, state, QStringLiteral("TDichtheitForm"),
                                 QStringLiteral("Dichtheit der Anlage"))
    , m_prufProtokoll1(prufProtokoll1)
    , m_prufProtokoll2(prufProtokoll2)
{
    AdvOfficeRadioGroup1.setLabel(QStringLiteral("Die Prüfung der Anlagenkomponenten erfolgt"));
    AdvOfficeRadioGroup3.setLabel(QStringLiteral("Art der Prüfung"));
    AdvOfficeRadioGroup4.setLabel(QStringLiteral("Art der Prüfung:"));
    AdvOfficeRadioGroup5.setLabel(QStringLiteral("Art der Prüfung:"));
    AdvOfficeRadioGroup7.setLabel(QStringLiteral("Protokolle über die Durchführung der Dichtheitsprüfungen"));
    AdvOfficeRadioGroup8.setLabel(
        QStringLiteral("Die Dichtheitsprüfungen werden frist- und fachgerecht durchgeführt"));
    for (core::TextField *remark :
         {&LabeledEdit1, &LabeledEdit2, &LabeledEdit3, &LabeledEdit4, &LabeledEdit5, &LabeledEdit6})
        remark->setLabel(QStringLiteral("Bemerkungen:"));

    // Group3 has an extra first entry, so its index 1 is "Prüfung im Regelfall", the same answer
    // that index 0 gives in Group4 and Group5.
    AdvOfficeRadioGroup3.setIndex(1);
    AdvOfficeRadioGroup4.setIndex(0);
    AdvOfficeRadioGroup5.setIndex(0);
    // The line lists start answered but stay disabled below until the documents list says the
    // documents are present.
    AdvOfficeRadioGroup11.setIndex(Geprueft);
    AdvOfficeRadioGroup9.setIndex(NichtGeprueft);
    AdvOfficeRadioGroup10.setIndex(NichtGeprueft);

    // Neither the joint panel nor the separate panel shows until the mode list is answered.
    for (core::Panel *panel : {&Panel2, &Panel5}) {
        panel->setVisible(false);
        panel->setEnabled(false);
    }
    enable({&Button4, &Button1, &Button2}, false);
    enable({&AdvOfficeRadioGroup11, &DatumLabel1, &DateTimePicker1, &AdvOfficeCheckBox1, &AdvOfficeCheckBox6,
            &AdvOfficeRadioButton9, &AdvOfficeRadioButton10, &LabeledEdit4, &Button5},
           false);
    enable({&AblaufCaption, &AdvOfficeRadioGroup9, &DatumLabel2, &DateTimePicker2, &AdvOfficeCheckBox2,
            &AdvOfficeCheckBox3, &AdvOfficeRadioButton13, &AdvOfficeRadioButton14, &LabeledEdit5, &Button7},
           false);
    enable({&AdvOfficeRadioGroup10, &DatumLabel3, &DateTimePicker3, &AdvOfficeCheckBox4, &AdvOfficeCheckBox5,
            &AdvOfficeRadioButton11, &AdvOfficeRadioButton12, &LabeledEdit6, &Button6},
           false);

    AdvOfficeRadioGroup1.onClick = [this] { AdvOfficeRadioGroup1Click(); };
    AdvOfficeRadioButton1.onClick = [this] { AdvOfficeRadioButton1Click(); };
    AdvOfficeRadioButton2.onClick = [this] { AdvOfficeRadioButton2Click(); };
    AdvOfficeRadioButton3.onClick = [this] { AdvOfficeRadioButton3Click(); };
    AdvOfficeRadioButton4.onClick = [this] { AdvOfficeRadioButton4Click(); };
    AdvOfficeRadioButton5.onClick = [this] { AdvOfficeRadioButton5Click(); };
    AdvOfficeRadioButton6.onClick = [this] { AdvOfficeRadioButton6Click(); };
    AdvOfficeRadioGroup7.onClick = [this] { AdvOfficeRadioGroup7Click(); };
    // Group8 shares Group7's handler because the documents slot depends on both answers.
    AdvOfficeRadioGroup8.onClick = [this] { AdvOfficeRadioGroup7Click(); };
    AdvOfficeRadioGroup11.onClick = [this] { AdvOfficeRadioGroup11Click(); };
    AdvOfficeRadioGroup9.onChange = [this] { AdvOfficeRadioGroup9Change(); };
    AdvOfficeRadioGroup10.onClick = [this] { AdvOfficeRadioGroup10Click(); };
    Button4.onClick = [this] { Button4Click(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    Button6.onClick = [this] { Button6Click(); };
    Button7.onClick = [this] { Button7Click(); };
    Button5.onClick = [this] { Button5Click(); };
    OKButton.onClick = [this] { OKButtonClick(); };
    AbbrechenButton.onClick = [this] { AbbrechenButtonClick(); };
}

bool TDichtheitForm::IsAcrobatInstalled() const
{
    return inspection().context.PdfViewerInstalled;
}

bool TDichtheitForm::viewerMissing() const
{
    // Returns false without a message when the context's viewer flag is set; on true the caller
    // opens nothing.
    if (IsAcrobatInstalled())
        return false;
    ui().message(viewerMissingText());
    return true;
}

void TDichtheitForm::openProtocols(int context)
{
    // The context number is passed unchanged, and it selects which group's protocols the window
    // opens.
    if (!viewerMissing())
        m_prufProtokoll1.openFor(context);
}

void TDichtheitForm::Button5Click()
{
    if (!viewerMissing())
        m_prufProtokoll2.open();
}

QStringList TDichtheitForm::artDerPruefung()
{
    return {QStringLiteral("Prüfung im Regelfall"), QStringLiteral("Prüfung im Sonderfall"),
            QStringLiteral("Besondere Bedingungen")};
}

QStringList TDichtheitForm::geprueft()
{
    return {QStringLiteral("geprüft"), QStringLiteral("nicht geprüft")};
}

inspection::Bewertung &TDichtheitForm::slot(Slot s)
{
    // The enum value is the array index, so slot(Zulauf) reads Dichtheit[4].
    return inspection().assessments.Dichtheit[static_cast<std::size_t>(s)];
}

void TDichtheitForm::AdvOfficeRadioGroup1Click()
{
    Panel1.setColor(ModeColor);
    // Index 0 is "gemeinsam". Both 1 and -1 count as separate, which shows Panel5.
    const bool joint = AdvOfficeRadioGroup1.index() == 0;
    Panel2.setVisible(joint);
    Panel2.setEnabled(joint);
    Panel5.setVisible(!joint);
    Panel5.setEnabled(!joint);
    if (joint) {
        AdvOfficeRadioGroup4.setIndex(-1);
        AdvOfficeRadioGroup5.setIndex(-1);
        for (core::OptionButton *b :
             {&AdvOfficeRadioButton3, &AdvOfficeRadioButton4, &AdvOfficeRadioButton5, &AdvOfficeRadioButton6})
            b->setChecked(false);
        // Resetting the separate slots to 0, 0 keeps an earlier separate assessment out of the
        // overall class once the joint test is chosen. The else branch does the same for the joint
        // slot.
        assess(inspection().context, slot(Schlammfang), Label15, 0, 0);
        assess(inspection().context, slot(Abscheider), Label16, 0, 0);
    } else {
        AdvOfficeRadioGroup2.setIndex(-1);
        AdvOfficeRadioGroup3.setIndex(-1);
        AdvOfficeRadioButton1.setChecked(false);
        AdvOfficeRadioButton2.setChecked(false);
        assess(inspection().context, slot(Gemeinsam), Label14, 0, 0);
    }
    // Only the protocol buttons of the visible mode stay usable.
    Button4.setEnabled(joint);
    Button1.setEnabled(!joint);
    Button2.setEnabled(!joint);
}

void TDichtheitForm::assessCriterion(Slot s, const core::OptionButton &erfuellt, core::Label &label)
{
    // Only the "erfüllt" button is read, so both buttons of a pair pass it in. Checked gives 0, 0;
    // anything else, including neither button checked, gives 3, 3, 1.
    if (erfuellt.checked())
        assess(inspection().context, slot(s), label, 0, 0);
    else
        assess(inspection().context, slot(s), label, 3, 3, 1);
}

void TDichtheitForm::AdvOfficeRadioButton1Click()
{
    assessCriterion(Gemeinsam, AdvOfficeRadioButton1, Label14);
    Panel2.setColor(core::Colors::LightGreen);
}

void TDichtheitForm::AdvOfficeRadioButton3Click()
{
    assessCriterion(Schlammfang, AdvOfficeRadioButton3, Label15);
    Panel6.setColor(PanelColor);
}

void TDichtheitForm::AdvOfficeRadioButton5Click()
{
    assessCriterion(Abscheider, AdvOfficeRadioButton5, Label16);
    Panel8.setColor(PanelColor);
}

void TDichtheitForm::AdvOfficeRadioGroup7Click()
{
    Panel14.setColor(core::Colors::LightGreen);
    // Only "liegen vor" (index 0) opens the line lists. "fehlen" and the unanswered -1 grey them
    // out, clear their answers and reset the three line slots.
    const bool present = AdvOfficeRadioGroup7.index() == 0;
    for (core::Panel *panel : {&Panel20, &Panel16, &Panel18})
        panel->setColor(present ? PanelColor : GreyedColor);
    for (core::ChoiceList *line : {&AdvOfficeRadioGroup11, &AdvOfficeRadioGroup9, &AdvOfficeRadioGroup10}) {
        line->setEnabled(present);
        if (!present)
            line->setIndex(-1);
    }
    enable({&LabeledEdit4, &LabeledEdit5, &LabeledEdit6, &AblaufCaption}, present);
    if (!present) {
        for (core::CheckBox *box : {&AdvOfficeCheckBox1, &AdvOfficeCheckBox2, &AdvOfficeCheckBox3,
                                    &AdvOfficeCheckBox4, &AdvOfficeCheckBox5}) {
            box->setChecked(false);
            box->setEnabled(false);
        }
        enable(
            {&DateTimePicker1, &DateTimePicker2, &DateTimePicker3, &DatumLabel1, &DatumLabel2, &DatumLabel3},
            false);
        // Passing false resets each line slot to 0, 0 and restores the label colour, whatever the
        // line held before.
        assessLine(Zulauf, false, Label19, {}, 0);
        assessLine(Ablauf, false, Label20, {}, 0);
        assessLine(Probenahme, false, Label21, {}, 0);
    }
    const int documents = AdvOfficeRadioGroup7.index();
    // Worked cases: Group7 at 1 is deficient whatever Group8 says. Group7 at 0 with Group8 at 1
    // ("Nein") is deficient. Group7 at 0 with Group8 at 0, or Group7 still at -1, gives 0, 0.
    const bool deficient = documents == 1 || (documents == 0 && AdvOfficeRadioGroup8.index() == 1);
    if (deficient)
        assess(inspection().context, slot(Dokumente), Label18, 3, 3, 1);
    else
        assess(inspection().context, slot(Dokumente), Label18, 0, 0);
}

void TDichtheitForm::assessLine(Slot s, bool notTested, core::Label &label, const QString &gap,
                                int nachpruefung)
{
    // A tested line replaces any earlier text and clears the red colour that Group9Change may have
    // set.
    if (!notTested) {
        assess(inspection().context, slot(s), label, 0, 0);
        label.setColor(core::Colors::WindowText);
        return;
    }
    // Writes the slot directly rather than through assess: zeros plus the nachpruefung value,
    // which is 1 for inflow and outflow and 0 for the sampling shaft.
    slot(s).set(0, 0, nachpruefung);
    // The caption joins the third entries of the context's class and deadline texts. The gap is a
    // run of spaces: 12 for inflow and 16 for the other two lines.
    label.setCaption(inspection().context.DeficiencyClass[2] + QStringLiteral(", ") +
                     inspection().context.DeadlineText[2] + QStringLiteral(" Frist") + gap +
                     QStringLiteral("*Mangel wird nicht in Bericht übertragen!"));
}

void TDichtheitForm::AdvOfficeRadioGroup11Click()
{
    // -1 is the cleared state that Group7Click sets, and this return leaves the slot and controls
    // as that handler set them.
    if (AdvOfficeRadioGroup11.index() < 0)
        return;
    Panel20.setColor(PanelColor);
    const bool tested = AdvOfficeRadioGroup11.index() == Geprueft;
    enable({&DatumLabel1, &AdvOfficeCheckBox1, &DateTimePicker1, &Button5}, tested);
    // Worked case: index 1 gives tested false. That disables the date, the check box and Button5,
    // and writes Zulauf with nachpruefung 1.
    assessLine(Zulauf, !tested, Label19, QString(12, u' '), 1);
}

void TDichtheitForm::AdvOfficeRadioGroup9Change()
{
    if (AdvOfficeRadioGroup9.index() < 0)
        return;
    const bool tested = AdvOfficeRadioGroup9.index() == Geprueft;
    // Unlike the other two lines, this one also toggles its two criterion buttons and paints its
    // label red when not tested.
    enable({&DatumLabel2, &AdvOfficeCheckBox2, &AdvOfficeCheckBox3, &DateTimePicker2, &Button7,
            &AdvOfficeRadioButton13, &AdvOfficeRadioButton14},
           tested);
    assessLine(Ablauf, !tested, Label20, QString(16, u' '), 1);
    if (!tested)
        Label20.setColor(core::Colors::Red);
}

void TDichtheitForm::AdvOfficeRadioGroup10Click()
{
    if (AdvOfficeRadioGroup10.index() < 0)
        return;
    Panel18.setColor(PanelColor);
    const bool tested = AdvOfficeRadioGroup10.index() == Geprueft;
    enable({&DatumLabel3, &AdvOfficeCheckBox4, &AdvOfficeCheckBox5, &DateTimePicker3, &Button6}, tested);
    assessLine(Probenahme, !tested, Label21, QString(16, u' '), 0);
}

void TDichtheitForm::FormMouseEnter()
{
    if (AdvOfficeRadioGroup1.index() < 0)
        AdvOfficeRadioGroup1.dropDown();
}

void TDichtheitForm::refuse(core::Control &panel, const char *message)
{
    // The panel turns red before the message, so the missed section is already marked while the
    // user reads it.
    panel.setColor(core::Colors::Red);
    ui().message(QString::fromUtf8(message));
}

void TDichtheitForm::OKButtonClick()
{
    // Checks run in screen order and stop at the first gap, so only one panel turns red per click.
    if (AdvOfficeRadioGroup1.index() < 0) {
        AdvOfficeRadioGroup1.setColor(core::Colors::Red);
        refuse(Panel1, "Eingabe übersehen: Prüfung der Anlagen");
        return;
    }
    const bool joint = AdvOfficeRadioGroup1.index() == 0;
    // In joint mode, both lists and one of the two criterion buttons are required. The
    // separate-test answers are not checked here.
    if (joint && (AdvOfficeRadioGroup2.index() < 0 || AdvOfficeRadioGroup3.index() < 0 ||
                  (!AdvOfficeRadioButton1.checked() && !AdvOfficeRadioButton2.checked()))) {
        refuse(Panel2, "Eingabe übersehen: Gemeinsame Prüfung");
        return;
    }
    if (AdvOfficeRadioGroup7.index() < 0 || AdvOfficeRadioGroup8.index() < 0) {
        refuse(Panel14, "Eingabe übersehen");
        return;
    }
    // The line lists are required only when the documents are present. With "fehlen" they are
    // disabled and stay at -1.
    if (AdvOfficeRadioGroup7.index() == 0) {
        if (AdvOfficeRadioGroup11.index() < 0) {
            refuse(Panel20, "Eingabe übersehen: Zulaufleitungen geprüft");
            return;
        }
        if (AdvOfficeRadioGroup9.index() < 0) {
            refuse(Panel16, "Eingabe übersehen: Ablaufleitungen geprüft");
            return;
        }
        if (AdvOfficeRadioGroup10.index() < 0) {
            refuse(Panel18, "Eingabe übersehen: Probenahmeschacht geprüft");
            return;
        }
    }
    inspection::Assessments &a = inspection().assessments;
    // All seven slots enter the overall class, which is why the handlers reset slots that no
    // longer apply instead of leaving old results in them.
    a.GesamtklasseDichtheit = inspection::gesamtklasse(a.Dichtheit);
    inspection().overview.setOverallClass(inspection::Overview::Line::Dichtheit, a.GesamtklasseDichtheit);
    inspection().overview.setDone(inspection::Overview::Area::Dichtheit);
    close();
}

} // namespace areas
