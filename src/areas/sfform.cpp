/*
 * Collects the data of a separate sludge trap. The constructor labels the fields and sets the
 * defaults. The coating check box switches the inner-coating field on and off. OK publishes the
 * volume only once the volume, the installation place and the type-plate answer are all given.
 */
#include "areas/sfform.h"

#include "areas/bewertung.h"
#include "core/formats.h"

namespace areas {

TSFForm::TSFForm(core::Ui &ui, inspection::Inspection &state)
    : inspection::InspectionForm(ui, state, QStringLiteral("TSFForm"), QStringLiteral("Schlammfang Daten"))
{
    const std::pair<core::Control *, const char *> labels[] = {
        {&HerstellerComboBox, "Hersteller"},
        {&LiterEdit, "Inhalt in Liter"},
        {&TypenbezeichnungEdit, "Typenbezeichnung"},
        {&PruefzeichenEdit, "Prüfzeichen / Bauartzulassung"},
        {&BaujahrEdit, "Einbaudatum"},
        {&MaterialCombo, "Material Baukörper"},
        {&MaterialInnebeschichtungEdit, "Material Innenbeschichtung"},
        {&EinbauortRadioGroup, "Einbauort"},
        {&TypenschildRadioGroup, "Typenschild vorhanden?"},
        {&BemerkungenEdit, "Bemerkungen:"},
    };
    for (const auto &[control, label] : labels)
        control->setLabel(QString::fromUtf8(label));

    komponentenlisten::showTextUnchosen(HerstellerComboBox, QStringLiteral("Bitte wählen..."));
    LiterEdit.setIndex(0);
    MaterialCombo.setIndex(komponentenlisten::MaterialDefault);
    EinbauortRadioGroup.setIndex(komponentenlisten::EinbauortDefault);
    // Stays disabled until BeschichtungCheckBoxClick finds the box checked.
    MaterialInnebeschichtungEdit.setEnabled(false);

    BeschichtungCheckBox.onClick = [this] { BeschichtungCheckBoxClick(); };
    OKButton.onClick = [this] { OKButtonClick(); };
    AbbrechenButton.onClick = [this] { AbbrechenButtonClick(); };
}

void TSFForm::BeschichtungCheckBoxClick()
{
    MaterialInnebeschichtungEdit.setEnabled(BeschichtungCheckBox.checked());
}

void TSFForm::OKButtonClick()
{
    // The volume is checked first and on its own, so its message comes before the two answer
    // checks.
    if (LiterEdit.text().isEmpty()) {
        ui().message(QStringLiteral("Bitte ergänzen Sie das Schlammfangvolumen der Anlage"));
        return;
    }
    // The installation place is listed with Missing::MessageOnly and the type-plate group with
    // Missing::PaintRed.
    if (!allAnswered(ui(),
                     {
                         {&EinbauortRadioGroup, "Eingabe erforderlich: Einbauort..!", Missing::MessageOnly},
                         {&TypenschildRadioGroup, "Sie haben einen Punkt übersehen: Typenschild...!",
                          Missing::PaintRed},
                     }))
        return;
    // toInt turns the chosen volume text, for example "1500", into 1500; Abbrechen closes without
    // this step.
    inspection().published.SchlammfangInhalt = core::toInt(LiterEdit.text());
    close();
}

} // namespace areas
