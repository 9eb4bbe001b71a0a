/*
 * Sampling-facility window. The constructor sets the labels and start states, choosing the kind
 * enables or disables the material list and sets the colour reported for its text, and OK requires
 * only the kind to be answered.
 */
#include "areas/pform.h"

#include "areas/bewertung.h"

namespace areas {

TPForm::TPForm(core::Ui &ui, inspection::Inspection &state)
    : inspection::InspectionForm(ui, state, QStringLiteral("TPForm"),
                                 QStringLiteral("Probenahmeschacht/Einrichtung Daten"))
{
    const std::pair<core::Control *, const char *> labels[] = {
        {&ProbenahmeArtRadioGroup, "Art der Probenahmeeinrichtung?"},
        {&HerstellerComboBox, "Hersteller"},
        {&PruefzeichenDatumEdit, "Einbaudatum"},
        {&MaterialCombo, "Material Baukörper"},
        {&BemerkungenEdit, "Bemerkungen:"},
    };
    for (const auto &[control, label] : labels)
        control->setLabel(QString::fromUtf8(label));

    // The manufacturer list starts showing "Bitte wählen..." with no manufacturer chosen.
    komponentenlisten::showTextUnchosen(HerstellerComboBox, QStringLiteral("Bitte wählen..."));
    // Index 24 of komponentenlisten::Material, "Stahlbeton (SB)".
    MaterialCombo.setIndex(komponentenlisten::MaterialDefault);

    // Bound to onChange, so the material list follows every change of the kind.
    ProbenahmeArtRadioGroup.onChange = [this] { ProbenahmeArtRadioGroupClick(); };
    OKButton.onClick = [this] { OKButtonClick(); };
    AbbrechenButton.onClick = [this] { AbbrechenButtonClick(); };
}

void TPForm::ProbenahmeArtRadioGroupClick()
{
    ProbenahmeArtRadioGroup.setColor(core::Colors::LightGreen);
    // Index 0 is "Probenahmeschacht"; only a separate shaft has a body whose material is recorded.
    const bool shaft = ProbenahmeArtRadioGroup.index() == 0;
    MaterialCombo.setEnabled(shaft);
    // The material list is disabled and shown in silver for a device inside the separator, but
    // keeps its chosen value.
    m_materialTextColor = shaft ? core::Colors::WindowText : komponentenlisten::Silver;
}

void TPForm::OKButtonClick()
{
    if (allAnswered(ui(), {{&ProbenahmeArtRadioGroup, "Eingabe erforderlich: Art der Einrichtung...",
                            Missing::PaintRed}}))
        close();
}

} // namespace areas
