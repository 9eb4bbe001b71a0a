/*
 * Declares the configuration window as a form whose controls are public members, each built with
 * its object name and, where given, its caption or choices, so the handlers and other windows
 * reach them directly. The four sub-windows arrive by reference at construction and are only
 * opened and read, so each must outlive this window. Handlers are public members wired in the
 * constructor; the private helpers hold the shared grading and completeness logic.
 */
#pragma once

#include "areas/bewertung.h"
#include "inspection/inspectionform.h"

namespace areas {

// System configuration: arrangement of the components and which of them exist,
// the drainage plan, the sewer system and the connected installations. Its OK
// refuses to finish until the components the arrangement needs have their data.
class TFAForm;
class TKombianlageForm;
class TPForm;
class TSFForm;

class TAbscheideranlageForm : public inspection::InspectionForm {
public:
    TAbscheideranlageForm(core::Ui &ui, inspection::Inspection &state, TSFForm &sf, TFAForm &fa,
                          TKombianlageForm &kombianlage, TPForm &p);

    core::Panel TitelPanel{this, QStringLiteral("TitelPanel"),
                           QStringLiteral("Anschluss- und Betriebsdaten   -   Erfassen")};

    // Indexes 0 to 2 are the three arrangements and 3 is the placeholder the constructor selects;
    // AnordnungRadioGroupClick presets the four lists below from it.
    core::ChoiceList AnordnungRadioGroup{
        this,
        QStringLiteral("AnordnungRadioGroup"),
        {QStringLiteral("Schlammfang - Fettabscheider - Probenahme (S-F-P)"),
         QStringLiteral("Schlammfang/Fettabscheider (Kompaktanlage) - Probenahme (S/F-P)"),
         QStringLiteral("Schlammfang/Fettabscheider/Probenahmeeinrichtung (Kompaktanlage) (S/F/P)"),
         QStringLiteral("Bitte wählen ...")}};
    core::TextField LabeledEdit1{this, QStringLiteral("LabeledEdit1")};
    // Each Ja/Nein list enables the Details button declared after it while at Ja; all four must
    // have a choice before OK proceeds.
    core::ChoiceList KombianlageRadioGroup{
        this, QStringLiteral("KombianlageRadioGroup"), {QStringLiteral("Ja"), QStringLiteral("Nein")}};
    core::Button KombianlageDetailsButton{this, QStringLiteral("KombianlageDetailsButton"),
                                          QStringLiteral("Details")};
    core::ChoiceList SchlammfangRadioGroup{
        this, QStringLiteral("SchlammfangRadioGroup"), {QStringLiteral("Ja"), QStringLiteral("Nein")}};
    core::Button SchlammfangDetailsButton{this, QStringLiteral("SchlammfangDetailsButton"),
                                          QStringLiteral("Details")};
    core::ChoiceList AbscheiderRadioGroup{
        this, QStringLiteral("AbscheiderRadioGroup"), {QStringLiteral("Ja"), QStringLiteral("Nein")}};
    core::Button AbscheiderButton{this, QStringLiteral("AbscheiderButton"), QStringLiteral("Details")};
    core::ChoiceList ProbenahmeRadioGroup{
        this, QStringLiteral("ProbenahmeRadioGroup"), {QStringLiteral("Ja"), QStringLiteral("Nein")}};
    core::Button ProbenahmeButton{this, QStringLiteral("ProbenahmeButton"), QStringLiteral("Details")};

    // Choices come from Kanalarten; together with EntwaesserungsystemRadio it drives assessment
    // slot 1, whose result lands in EntwaesserungsystemKlasseLabel.
    core::ChoiceList EntwaesserungssystemCombo{this, QStringLiteral("EntwässerungssystemCombo"), Kanalarten,
                                               true};
    core::ChoiceList EntwaesserungsystemRadio{
        this, QStringLiteral("EntwässerungsystemRadio"), {QStringLiteral("Ja"), QStringLiteral("Nein")}};
    core::TextField EntwaesserungsystemEdit{this, QStringLiteral("EntwässerungsystemEdit")};
    // Starts with the unassessed caption and is overwritten with the result text whenever slot 1
    // is graded.
    core::Label EntwaesserungsystemKlasseLabel{this, QStringLiteral("EntwässerungsystemKlasseLabel"),
                                               unassessedCaption()};

    // Graded into slot 0 with its result in Label1; Nein and nicht prüfbar count as deficient.
    core::ChoiceList LeitungsverlaufRadioGroup{
        this,
        QStringLiteral("LeitungsverlaufRadioGroup"),
        {QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("nicht prüfbar")}};
    core::Label BestandLabel{this, QStringLiteral("BestandLabel"),
                             QStringLiteral("Übereinstimmnung mit Bestand")};
    core::TextField LeitungsverlaufEdit1{this, QStringLiteral("LeitungsverlaufEdit1")};
    core::Label Label1{this, QStringLiteral("Label1"), unassessedCaption()};

    // Graded into slot 2 with its result in Label2; Nein and nicht feststellbar count as
    // deficient.
    core::ChoiceList RadioGroup1{
        this,
        QStringLiteral("RadioGroup1"),
        {QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("nicht feststellbar")}};
    core::TextField LabeledEdit2{this, QStringLiteral("LabeledEdit2")};
    core::Label Label2{this, QStringLiteral("Label2"), unassessedCaption()};

    core::Button OKButton{this, QStringLiteral("OKButton"), QStringLiteral("OK")};
    core::Button AbbrechenButton{this, QStringLiteral("AbbrechenButton"), QStringLiteral("Abbrechen")};

    // Defined in the cpp; EntwaesserungssystemCombo takes its choices from it.
    static const QStringList Kanalarten;

    // The arrangement counts as answered once a real arrangement is chosen.
    bool isArrangementChosen() const;

    // A tool window without a close box: only OK and "Abbrechen" leave it.
    bool canClose() override { return false; }

    void AnordnungRadioGroupClick();
    // The four "vorhanden" lists only refresh the Details buttons.
    void KombianlageRadioGroupClick() { refreshDetailsButtons(); }
    void SchlammfangRadioGroupClick() { refreshDetailsButtons(); }
    void AbscheiderRadioGroupClick() { refreshDetailsButtons(); }
    void ProbenahmeRadioGroupClick() { refreshDetailsButtons(); }
    void KombianlageDetailsButtonClick();
    void SchlammfangDetailsButtonClick();
    void AbscheiderButtonClick();
    void ProbenahmeButtonClick();
    void LeitungsverlaufRadioGroupClick();
    void EntwaesserungssystemComboChange() { assessSewerSystem(); }
    void EntwaesserungsystemRadioClick() { assessSewerSystem(); }
    void RadioGroup1Click();
    void OKButtonClick();
    void AbbrechenButtonClick() { close(); }

private:
    // Bound once in the constructor; the Details buttons open these windows and componentsComplete
    // reads their lists by index.
    TSFForm &m_sf;
    TFAForm &m_fa;
    TKombianlageForm &m_kombianlage;
    TPForm &m_p;
    void refreshDetailsButtons();
    void assessSewerSystem();
    // Slot `slot` and its label: "erheblicher Mangel, <DeadlineText2> Frist" with re-inspection, or none.
    void assessQuestion(int slot, core::Label &result, bool deficient);
    // False when a component the arrangement needs lacks its data; that window is then shown.
    bool componentsComplete();
};

} // namespace areas
