#pragma once

#include "areas/bewertung.h"
#include "inspection/inspectionform.h"

namespace areas {

// Washing and cleaning agents: slot 0 (agents, enzymes) feeds the main window's
// "Wasch- und Reinigungsmittel" line, slot 1 (introductions) "Anwendungsbegrenzung".
class TWaschmittelForm : public inspection::InspectionForm {
public:
    TWaschmittelForm(core::Ui &ui, inspection::Inspection &state);

    // The colour of a list before it is answered.
    static constexpr int Unanswered = core::Colors::BtnFace;

    core::Panel TitelPanel{this, QStringLiteral("TitelPanel"),
                           QStringLiteral("Reinigungsmittel - Daten erfassen")};

    core::ChoiceList WaschmittelRadioGroup{
        this,
        QStringLiteral("WaschmittelRadioGroup"),
        {QStringLiteral("liegen vor"), QStringLiteral("fehlen"), QStringLiteral("unvollständig")}};
    core::ChoiceList EnzymeRadioGroup{
        this, QStringLiteral("EnzymeRadioGroup"), {QStringLiteral("Ja"), QStringLiteral("Nein")}};
    core::ChoiceList BeeintraechtigungRadioGroup{this,
                                                 QStringLiteral("BeeintraechtigungRadioGroup"),
                                                 {QStringLiteral("Abscheiderwirkung nicht beeinträchtigt"),
                                                  QStringLiteral("Abscheiderwirkung beeinträchtigt")}};
    core::TextField LabeledEdit6{this, QStringLiteral("LabeledEdit6")};
    core::Label Label6{this, QStringLiteral("Label6"), unassessedCaption()};

    core::ChoiceList GrobstoffeRadioGroup{
        this, QStringLiteral("GrobstoffeRadioGroup"), {QStringLiteral("Ja"), QStringLiteral("Nein")}};
    core::ChoiceList EinleitungRadioGroup{
        this, QStringLiteral("EinleitungRadioGroup"), {QStringLiteral("Ja"), QStringLiteral("Nein")}};
    core::TextField LabeledEdit1{this, QStringLiteral("LabeledEdit1")};
    core::Label Label1{this, QStringLiteral("Label1"), unassessedCaption()};

    core::Button OKButton{this, QStringLiteral("OKButton"), QStringLiteral("OK")};
    core::Button AbbrechenButton{this, QStringLiteral("AbbrechenButton"), QStringLiteral("Abbrechen")};

    // Each slot is written by two handlers; the one that ran last decides
    // which of two reported problems the slot holds.
    void WaschmittelRadioGroupClick();
    void EnzymeRadioGroupClick();
    void BeeintraechtigungRadioGroupClick();
    void GrobstoffeRadioGroupClick();
    void EinleitungRadioGroupClick();
    void OKButtonClick();
    void AbbrechenButtonClick() { close(); }

private:
    enum class Outcome { None, Minor, Considerable };
    void assessSlot(int slot, core::Label &label, Outcome outcome, int nachpruefung);
    void presetImpairment(int index);
};

} // namespace areas
