/*
 * Declares the maintenance and disposal form as member controls, built in declaration order: a
 * self-monitoring and maintenance block, then a disposal block, each ending in a remarks field.
 * Most answer lists are followed by a Label that is handed to the private assessSlot together with
 * the slot its answer is assessed into. Each answer list has a public click handler, except the
 * interval lists ComboBox1 and EntsorgungsturnusEdit, which have none. OK and Abbrechen close the
 * form.
 */
#pragma once

#include "areas/bewertung.h"
#include "inspection/inspectionform.h"

namespace areas {

// Maintenance and disposal: nine questions, each assessed into its slot of
// inspection::Assessments::Wartung as soon as it is answered.
class TWartungform : public inspection::InspectionForm {
public:
    // Receives the shared Inspection state that the handlers assess into.
    TWartungform(core::Ui &ui, inspection::Inspection &state);

    core::Panel TitelPanel{this, QStringLiteral("TitelPanel"),
                           QStringLiteral("Wartung und Entsorgung - Daten erfassen")};

    // ---- Self-monitoring and maintenance
    core::ChoiceList RadioGroup1{
        this, QStringLiteral("RadioGroup1"), {QStringLiteral("Ja"), QStringLiteral("Nein")}};
    // Starts with unassessedCaption(), as does every assessment label here except Label4.
    core::Label Label2{this, QStringLiteral("Label2"), unassessedCaption()};
    // Inspection interval in four steps, the last open-ended. It has no click handler, so a choice
    // here assesses nothing on its own.
    core::ChoiceList ComboBox1{this,
                               QStringLiteral("ComboBox1"),
                               {QStringLiteral("6 Monate"), QStringLiteral("12 Monate"),
                                QStringLiteral("18 Monate"), QStringLiteral("24 Monate und länger")},
                               true};
    core::ChoiceList RadioGroup2{
        this, QStringLiteral("RadioGroup2"), {QStringLiteral("Ja"), QStringLiteral("Nein")}};
    core::Label Label7{this, QStringLiteral("Label7"), unassessedCaption()};
    // The third answer separates an incomplete or faulty record from a plain Nein.
    core::ChoiceList WartungRadioGroup{
        this,
        QStringLiteral("WartungRadioGroup"),
        {QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("unvollständig bzw. fehlerhaft")}};
    core::Label Label3{this, QStringLiteral("Label3"), unassessedCaption()};
    core::ChoiceList SachkundeRadioGroup{
        this, QStringLiteral("SachkundeRadioGroup"), {QStringLiteral("Ja"), QStringLiteral("Nein")}};
    // The only label here that starts with a no-deficiency caption instead of unassessedCaption().
    core::Label Label4{this, QStringLiteral("Label4"), QStringLiteral("Keine Mängel")};
    core::TextField BemerkungLabel{this, QStringLiteral("BemerkungLabel")};

    // ---- Disposal
    core::ChoiceList RadioGroup3{
        this, QStringLiteral("RadioGroup3"), {QStringLiteral("Ja"), QStringLiteral("Nein")}};
    core::Label Label6{this, QStringLiteral("Label6"), unassessedCaption()};
    // Kind of disposal proof. Its handler EntsorgungRadioGroupClick is empty, so the choice is
    // only kept in the list.
    core::ChoiceList EntsorgungRadioGroup{this,
                                          QStringLiteral("EntsorgungRadioGroup"),
                                          {QStringLiteral("Einzelentsorgungsnachweis"),
                                           QStringLiteral("Übernahmeschein/Rechnung"),
                                           QStringLiteral("Sammelentsorgungsnachweis")}};
    // "nicht prüfbar" adds a third answer besides Ja and Nein.
    core::ChoiceList EntsorgungsTurnusRadioGroup{
        this,
        QStringLiteral("EntsorgungsTurnusRadioGroup"),
        {QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("nicht prüfbar")}};
    core::Label Label8{this, QStringLiteral("Label8"), unassessedCaption()};
    // Disposal interval from two weeks to a year or longer. Like ComboBox1, it carries the
    // trailing true argument and has no click handler.
    core::ChoiceList EntsorgungsturnusEdit{this,
                                           QStringLiteral("EntsorgungsturnusEdit"),
                                           {QStringLiteral("2 Wochen"), QStringLiteral("4 Wochen"),
                                            QStringLiteral("2 Monate"), QStringLiteral("3 Monate"),
                                            QStringLiteral("6 Monate"), QStringLiteral("1 Jahr und Länger")},
                                           true};
    // Also offers "nicht prüfbar" as a third answer.
    core::ChoiceList RadioGroup4{
        this,
        QStringLiteral("RadioGroup4"),
        {QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("nicht prüfbar")}};
    core::Label Label9{this, QStringLiteral("Label9"), unassessedCaption()};
    core::ChoiceList RadioGroup5{
        this, QStringLiteral("RadioGroup5"), {QStringLiteral("Ja"), QStringLiteral("Nein")}};
    core::Label Label10{this, QStringLiteral("Label10"), unassessedCaption()};
    core::ChoiceList EntsorgungsnachweisRadioGroup{
        this,
        QStringLiteral("EntsorgungsnachweisRadioGroup"),
        {QStringLiteral("Ja"), QStringLiteral("Nein"), QStringLiteral("unvollständig bzw. fehlerhaft")}};
    core::Label Label11{this, QStringLiteral("Label11"), unassessedCaption()};
    core::TextField LabeledEdit1{this, QStringLiteral("LabeledEdit1")};

    core::Button OKButton{this, QStringLiteral("OKButton"), QStringLiteral("OK")};
    core::Button AbbrechenButton{this, QStringLiteral("AbbrechenButton"), QStringLiteral("Abbrechen")};

    // Handlers; the project loader re-runs them after restoring the lists.
    void RadioGroup1Click();
    void RadioGroup2Click();
    void WartungRadioGroupClick();
    void SachkundeRadioGroupClick();
    void RadioGroup3Click();
    void EntsorgungsTurnusRadioGroupClick();
    void RadioGroup4Click();
    void RadioGroup5Click();
    void EntsorgungRadioGroupClick() {}
    void EntsorgungsnachweisRadioGroupClick();
    void OKButtonClick();
    // Cancels by closing only; nothing is checked or written here.
    void AbbrechenButtonClick() { close(); }

private:
    // Slot `slot` gets (klasse, frist) when `deficient`, zeros otherwise.
    void assessSlot(int slot, core::Label &label, bool deficient, int klasse, int frist);
};

} // namespace areas
