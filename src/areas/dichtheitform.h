/*
 * Declares the tightness window: one public member per control, grouped by section, plus the
 * handlers that the constructor attaches. Each assessed section pairs its answer controls with a
 * Label showing the result, and with a Slot naming its place in the Dichtheit array. The two
 * protocol windows are held by reference and must outlive this form. Every protocol button passes
 * the viewer check before opening one of them.
 */
#pragma once

#include "areas/bewertung.h"
#include "inspection/inspectionform.h"

namespace areas {

// Tightness of the system: joint or separate test of the components, the
// pipe-test documents and the inflow, outflow and sampling-shaft lines, assessed
// into the seven slots of inspection::Assessments::Dichtheit (in that order).
class TPrufProtokoll1Form;
class TPrufProtokoll2Form;

class TDichtheitForm : public inspection::InspectionForm {
public:
    TDichtheitForm(core::Ui &ui, inspection::Inspection &state, TPrufProtokoll1Form &prufProtokoll1,
                   TPrufProtokoll2Form &prufProtokoll2);

    // Delphi colours of this window.
    static constexpr int ModeColor = 16671060;
    static constexpr int PanelColor = static_cast<int>(0xFF00001C);  // inactive caption gradient
    static constexpr int GreyedColor = static_cast<int>(0xFF000004); // menu
    // The enum order is the slot index in Dichtheit; reordering it would move results into other
    // slots of the overall class.
    enum Slot { Gemeinsam, Schlammfang, Abscheider, Dokumente, Zulauf, Ablauf, Probenahme };

    // ---- Mode of testing
    core::Panel Panel1{this, QStringLiteral("Panel1")};
    // Index 0 ("gemeinsam") shows the joint panel and 1 ("getrennt") the separate one. -1 means
    // unanswered, which OK refuses.
    core::ChoiceList AdvOfficeRadioGroup1{this,
                                          QStringLiteral("AdvOfficeRadioGroup1"),
                                          {QStringLiteral("gemeinsam"), QStringLiteral("getrennt")}};

    // ---- Joint test
    core::Panel Panel2{this, QStringLiteral("Panel2"),
                       QStringLiteral("Gemeinsame Prüfung der Anlagenkomponenten")};
    // In joint mode, OK requires this list and AdvOfficeRadioGroup3 to be answered.
    core::ChoiceList AdvOfficeRadioGroup2{
        this,
        QStringLiteral("AdvOfficeRadioGroup2"),
        {QStringLiteral("Kompaktanlage"),
         QStringLiteral("Einzelbehälteranlage (einschl. Verbindungsleitungen zw. den Anlagenkomponenten)")}};
    // Has four entries where Group4 and Group5 have three, so the constructor's index 1 lands on
    // "Prüfung im Regelfall".
    core::ChoiceList AdvOfficeRadioGroup3{
        this,
        QStringLiteral("AdvOfficeRadioGroup3"),
        {QStringLiteral("Eingehende Sichtprüfung bei frei aufgestellter Anlage"),
         QStringLiteral("Prüfung im Regelfall"), QStringLiteral("Prüfung im Sonderfall"),
         QStringLiteral("Besondere Bedingungen")}};
    // Both buttons of a pair get the same second argument. Only the "erfüllt" button's state is
    // read when assessing.
    core::OptionButton AdvOfficeRadioButton1{this, QStringLiteral("AdvOfficeRadioButton1"),
                                             QStringLiteral("Gemeinsam"),
                                             QStringLiteral("Prüfkriterium erfüllt")};
    core::OptionButton AdvOfficeRadioButton2{this, QStringLiteral("AdvOfficeRadioButton2"),
                                             QStringLiteral("Gemeinsam"),
                                             QStringLiteral("Prüfkriterium nicht erfüllt")};
    core::TextField LabeledEdit1{this, QStringLiteral("LabeledEdit1")};
    core::Button Button4{this, QStringLiteral("Button4"), QStringLiteral("Prüfprotokolle")};
    // Shows unassessedCaption until a handler assesses the joint slot.
    core::Label Label14{this, QStringLiteral("Label14"), unassessedCaption()};

    // ---- Separate tests
    core::Panel Panel5{this, QStringLiteral("Panel5")};
    core::Panel Panel6{this, QStringLiteral("Panel6"), QStringLiteral("Schlammfang")};
    // Both separate lists use artDerPruefung(), so index 0 in each is "Prüfung im Regelfall".
    core::ChoiceList AdvOfficeRadioGroup4{this, QStringLiteral("AdvOfficeRadioGroup4"), artDerPruefung()};
    core::OptionButton AdvOfficeRadioButton3{this, QStringLiteral("AdvOfficeRadioButton3"),
                                             QStringLiteral("Schlammfang"),
                                             QStringLiteral("Prüfkriterium erfüllt")};
    core::OptionButton AdvOfficeRadioButton4{this, QStringLiteral("AdvOfficeRadioButton4"),
                                             QStringLiteral("Schlammfang"),
                                             QStringLiteral("Prüfkriterium nicht erfüllt")};
    core::Button Button1{this, QStringLiteral("Button1"), QStringLiteral("Prüfprotokolle")};
    core::Label Label15{this, QStringLiteral("Label15"), unassessedCaption()};
    core::Panel Panel8{this, QStringLiteral("Panel8"),
                       QStringLiteral("Leichtflüssigkeitsabscheider Klasse II")};
    core::ChoiceList AdvOfficeRadioGroup5{this, QStringLiteral("AdvOfficeRadioGroup5"), artDerPruefung()};
    core::OptionButton AdvOfficeRadioButton5{this, QStringLiteral("AdvOfficeRadioButton5"),
                                             QStringLiteral("Abscheider"),
                                             QStringLiteral("Prüfkriterium erfüllt")};
    core::OptionButton AdvOfficeRadioButton6{this, QStringLiteral("AdvOfficeRadioButton6"),
                                             QStringLiteral("Abscheider"),
                                             QStringLiteral("Prüfkriterium nicht erfüllt")};
    core::Button Button2{this, QStringLiteral("Button2"), QStringLiteral("Prüfprotokolle")};
    core::Label Label16{this, QStringLiteral("Label16"), unassessedCaption()};
    core::TextField LabeledEdit2{this, QStringLiteral("LabeledEdit2")};

    // ---- Pipe-test documents
    core::Panel Panel14{this, QStringLiteral("Panel14")};
    // Index 0 ("liegen vor") enables the three line sections; 1 ("fehlen") rates the documents
    // slot deficient.
    core::ChoiceList AdvOfficeRadioGroup7{this,
                                          QStringLiteral("AdvOfficeRadioGroup7"),
                                          {QStringLiteral("liegen vor"), QStringLiteral("fehlen")}};
    // Counts only while the documents are present: "Nein" (index 1) then makes the documents slot
    // deficient.
    core::ChoiceList AdvOfficeRadioGroup8{
        this, QStringLiteral("AdvOfficeRadioGroup8"), {QStringLiteral("Ja"), QStringLiteral("Nein")}};
    core::TextField LabeledEdit3{this, QStringLiteral("LabeledEdit3")};
    core::Label Label18{this, QStringLiteral("Label18"), unassessedCaption()};

    // ---- Inflow pipes
    core::Panel Panel20{this, QStringLiteral("Panel20")};
    core::Label ZulaufCaption{this, QStringLiteral("ZulaufCaption"), QStringLiteral("Zulaufleitungen")};
    // Uses geprueft(), so its index is compared with Geprueft and NichtGeprueft.
    core::ChoiceList AdvOfficeRadioGroup11{this, QStringLiteral("AdvOfficeRadioGroup11"), geprueft()};
    core::Label DatumLabel1{this, QStringLiteral("DatumLabel1"), QStringLiteral("Datum der Prüfung")};
    core::DatePicker DateTimePicker1{this, QStringLiteral("DateTimePicker1")};
    core::CheckBox AdvOfficeCheckBox1{this, QStringLiteral("AdvOfficeCheckBox1"),
                                      QStringLiteral("nach EN1610")};
    core::CheckBox AdvOfficeCheckBox6{this, QStringLiteral("AdvOfficeCheckBox6"),
                                      QStringLiteral("nach 1986-30")};
    core::OptionButton AdvOfficeRadioButton9{this, QStringLiteral("AdvOfficeRadioButton9"),
                                             QStringLiteral("Zulauf"),
                                             QStringLiteral("Prüfkriterium erfüllt")};
    core::OptionButton AdvOfficeRadioButton10{this, QStringLiteral("AdvOfficeRadioButton10"),
                                              QStringLiteral("Zulauf"),
                                              QStringLiteral("Prüfkriterium nicht erfüllt")};
    core::TextField LabeledEdit4{this, QStringLiteral("LabeledEdit4")};
    core::Button Button5{this, QStringLiteral("Button5"), QStringLiteral("Prüfprotokolle")};
    core::Label Label19{this, QStringLiteral("Label19"), unassessedCaption()};

    // ---- Outflow pipes
    core::Panel Panel16{this, QStringLiteral("Panel16")};
    core::Label AblaufCaption{this, QStringLiteral("AblaufCaption"), QStringLiteral("Ablaufleitungen")};
    // Handled on change rather than on click. Besides the date controls, it toggles its two
    // criterion buttons.
    core::ChoiceList AdvOfficeRadioGroup9{this, QStringLiteral("AdvOfficeRadioGroup9"), geprueft()};
    core::Label DatumLabel2{this, QStringLiteral("DatumLabel2"), QStringLiteral("Datum der Prüfung")};
    core::DatePicker DateTimePicker2{this, QStringLiteral("DateTimePicker2")};
    core::CheckBox AdvOfficeCheckBox2{this, QStringLiteral("AdvOfficeCheckBox2"),
                                      QStringLiteral("nach EN1610")};
    core::CheckBox AdvOfficeCheckBox3{this, QStringLiteral("AdvOfficeCheckBox3"),
                                      QStringLiteral("ATV-M 143-6")};
    core::OptionButton AdvOfficeRadioButton13{this, QStringLiteral("AdvOfficeRadioButton13"),
                                              QStringLiteral("Ablauf"),
                                              QStringLiteral("Prüfkriterium erfüllt")};
    core::OptionButton AdvOfficeRadioButton14{this, QStringLiteral("AdvOfficeRadioButton14"),
                                              QStringLiteral("Ablauf"),
                                              QStringLiteral("Prüfkriterium nicht erfüllt")};
    core::TextField LabeledEdit5{this, QStringLiteral("LabeledEdit5")};
    core::Button Button7{this, QStringLiteral("Button7"), QStringLiteral("Prüfprotokolle")};
    // Turns red while the outflow line is "nicht geprüft". assessLine resets it to the window text
    // colour once the line is tested.
    core::Label Label20{this, QStringLiteral("Label20"), unassessedCaption()};

    // ---- Sampling shaft
    core::Panel Panel18{this, QStringLiteral("Panel18")};
    core::Label ProbenahmeCaption{this, QStringLiteral("ProbenahmeCaption"),
                                  QStringLiteral("Probenahmeschacht")};
    core::ChoiceList AdvOfficeRadioGroup10{this, QStringLiteral("AdvOfficeRadioGroup10"), geprueft()};
    core::Label DatumLabel3{this, QStringLiteral("DatumLabel3"), QStringLiteral("Datum der Prüfung")};
    core::DatePicker DateTimePicker3{this, QStringLiteral("DateTimePicker3")};
    core::CheckBox AdvOfficeCheckBox4{this, QStringLiteral("AdvOfficeCheckBox4"),
                                      QStringLiteral("nach EN1610")};
    core::CheckBox AdvOfficeCheckBox5{this, QStringLiteral("AdvOfficeCheckBox5"),
                                      QStringLiteral("ATV-M 143-6")};
    core::OptionButton AdvOfficeRadioButton11{this, QStringLiteral("AdvOfficeRadioButton11"),
                                              QStringLiteral("Probenahme"),
                                              QStringLiteral("Prüfkriterium erfüllt")};
    core::OptionButton AdvOfficeRadioButton12{this, QStringLiteral("AdvOfficeRadioButton12"),
                                              QStringLiteral("Probenahme"),
                                              QStringLiteral("Prüfkriterium nicht erfüllt")};
    core::TextField LabeledEdit6{this, QStringLiteral("LabeledEdit6")};
    core::Button Button6{this, QStringLiteral("Button6"), QStringLiteral("Prüfprotokolle")};
    core::Label Label21{this, QStringLiteral("Label21"), unassessedCaption()};

    // Writes the overall class and marks the area done only when every required list is answered.
    core::Button OKButton{this, QStringLiteral("OKButton"), QStringLiteral("OK")};
    // Closes without computing the overall class or marking the area done. Slot values already
    // written by the handlers stay as they are.
    core::Button AbbrechenButton{this, QStringLiteral("AbbrechenButton"), QStringLiteral("Abbrechen")};

    // Handlers; the project loader re-runs the list handlers and OK after restoring.
    void AdvOfficeRadioGroup1Click();
    void AdvOfficeRadioButton1Click();
    // Both buttons of a pair run the same handler, because the result depends only on whether the
    // "erfüllt" button is checked.
    void AdvOfficeRadioButton2Click() { AdvOfficeRadioButton1Click(); }
    void AdvOfficeRadioButton3Click();
    void AdvOfficeRadioButton4Click() { AdvOfficeRadioButton3Click(); }
    void AdvOfficeRadioButton5Click();
    void AdvOfficeRadioButton6Click() { AdvOfficeRadioButton5Click(); }
    void AdvOfficeRadioGroup7Click();
    void AdvOfficeRadioGroup11Click();
    void AdvOfficeRadioGroup9Change();
    void AdvOfficeRadioGroup10Click();
    // The mouse entered the window: offers the mode list while it is unanswered.
    void FormMouseEnter();
    // "Prüfprotokolle" of joint test, sludge trap, separator, sampling shaft and outflow pipes
    // open the four-row protocol window for their group; the inflow pipes' the ten-row one.
    void Button4Click() { openProtocols(1); }
    void Button1Click() { openProtocols(2); }
    void Button2Click() { openProtocols(3); }
    void Button6Click() { openProtocols(4); }
    void Button7Click() { openProtocols(5); }
    // Opens TPrufProtokoll2Form, also after the viewer check.
    void Button5Click();
    // Reads the viewer flag kept in the inspection context; no lookup happens here.
    bool IsAcrobatInstalled() const;
    // Static and public so that the drainage-plan window shows the same text for PDF files.
    static QString viewerMissingText()
    {
        return QStringLiteral(
            "Für diese Funktion benötigen Sie den kostenlosen Acrobat Reader um PDF Dateien darzustellen");
    }
    void OKButtonClick();
    void AbbrechenButtonClick() { close(); }

private:
    // Held by reference, so both windows must outlive this form.
    TPrufProtokoll1Form &m_prufProtokoll1;
    TPrufProtokoll2Form &m_prufProtokoll2;
    void openProtocols(int context);
    // Shows the viewer message when PDF documents cannot be shown.
    bool viewerMissing() const;
    // Static, so the member initializers can call them before the constructor body runs. Each call
    // returns a new list.
    static QStringList artDerPruefung();
    static QStringList geprueft();
    // Returns a reference into the inspection's Dichtheit array, so writes through it change the
    // shared state.
    inspection::Bewertung &slot(Slot s);
    void assessCriterion(Slot s, const core::OptionButton &erfuellt, core::Label &label);
    // A line "nicht geprüft" shows the dangerous-deficiency text only as a reminder.
    void assessLine(Slot s, bool notTested, core::Label &label, const QString &gap, int nachpruefung);
    // Colours the given control red and shows the message; each caller returns right after.
    void refuse(core::Control &panel, const char *message);
};

} // namespace areas
