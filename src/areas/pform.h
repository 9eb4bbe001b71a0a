/*
 * Declares the sampling-facility window: a required two-choice kind list, manufacturer and
 * material lists taken from komponentenlisten, date and remarks fields, and OK and cancel buttons.
 * Whether the material list is enabled, and the colour materialTextColor reports, both follow the
 * chosen kind.
 */
#pragma once

#include "areas/komponentenlisten.h"
#include "inspection/inspectionform.h"

namespace areas {

// The sampling shaft or the sampling device inside the separator.
class TPForm : public inspection::InspectionForm {
public:
    TPForm(core::Ui &ui, inspection::Inspection &state);

    core::Panel TitelPanel{this, QStringLiteral("TitelPanel"), QStringLiteral("Probenahmeschacht - Daten")};
    core::ChoiceList ProbenahmeArtRadioGroup{
        this,
        QStringLiteral("ProbenahmeArtRadioGroup"),
        {QStringLiteral("Probenahmeschacht"), QStringLiteral("Einrichtung im Abscheider")}};
    core::ChoiceList HerstellerComboBox{this, QStringLiteral("HerstellerComboBox"),
                                        komponentenlisten::Hersteller, true};
    core::TextField PruefzeichenDatumEdit{this, QStringLiteral("PruefzeichenDatumEdit")};
    // Starts at komponentenlisten::MaterialDefault, set in the constructor.
    core::ChoiceList MaterialCombo{this, QStringLiteral("MaterialCombo"), komponentenlisten::Material};
    core::TextField BemerkungenEdit{this, QStringLiteral("BemerkungenEdit")};
    core::Button OKButton{this, QStringLiteral("OKButton"), QStringLiteral("OK")};
    core::Button AbbrechenButton{this, QStringLiteral("AbbrechenButton"), QStringLiteral("Abbrechen")};

    // Font colour of MaterialCombo: silver while a device inside the separator leaves it without meaning.
    int materialTextColor() const { return m_materialTextColor; }

    void ProbenahmeArtRadioGroupClick();
    void OKButtonClick();
    void AbbrechenButtonClick() { close(); }

private:
    // Starts as WindowText, matching the enabled material list; only ProbenahmeArtRadioGroupClick
    // changes it.
    int m_materialTextColor = core::Colors::WindowText;
};

} // namespace areas
