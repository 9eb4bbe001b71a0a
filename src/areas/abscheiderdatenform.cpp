/*
 * Builds the shared separator data window: captions, presets for the lists, and the wiring of the
 * coating box, the catalogue button and the two closing buttons, with OK dispatched to the derived
 * window's override.
 */
#include "areas/abscheiderdatenform.h"

namespace areas {

// TitelPanel is initialised here because its caption comes from title; className and caption are
// moved into the base form.
AbscheiderDatenForm::AbscheiderDatenForm(core::Ui &ui, inspection::Inspection &state,
                                         CatalogueChoice chooseFromCatalogue, QString className,
                                         QString caption, const QString &title, const QString &remarksLabel)
    : inspection::InspectionForm(ui, state, std::move(className), std::move(caption))
    , TitelPanel(this, QStringLiteral("TitelPanel"), title)
    , m_chooseFromCatalogue(std::move(chooseFromCatalogue))
{
    const std::pair<core::Control *, const char *> labels[] = {
        {&HerstellerComboBox, "Hersteller"},
        {&NenngroesseComboBox, "Nenngröße NS"},
        {&TypenbezeichnungEdit, "Typenbezeichnung"},
        {&PruefzeichenEdit, "Prüfzeichen / Bauartzulassung"},
        {&PruefzeichenDatumEdit, "Einbaudatum"},
        {&MaterialCombo, "Material Baukörper"},
        {&MaterialInnebeschichtungEdit, "Material Innenbeschichtung"},
        {&EinbauortRadioGroup, "Einbauort"},
        {&TypenschildRadioGroup, "Typenschild vorhanden?"},
        {&WarnanlageRadiogroup, "Warnanlage:"},
        {&ElektrischRadioGroup, "Niveausensor"},
        {&UeberhoehungAblaufRadioGroup, "Ruhewasserspiegel in Rückstauebene"},
    };
    for (const auto &[control, label] : labels)
        control->setLabel(QString::fromUtf8(label));
    BemerkungenEdit.setLabel(remarksLabel);

    // The coating text field stays disabled until BeschichtungCheckBox is ticked, and Material and
    // Einbauort start at the defaults komponentenlisten supplies.
    komponentenlisten::showTextUnchosen(HerstellerComboBox, QStringLiteral("Bitte wählen..."));
    komponentenlisten::showTextUnchosen(NenngroesseComboBox, QStringLiteral("2"));
    MaterialCombo.setIndex(komponentenlisten::MaterialDefault);
    EinbauortRadioGroup.setIndex(komponentenlisten::EinbauortDefault);
    MaterialInnebeschichtungEdit.setEnabled(false);
    Button3.setHint(QStringLiteral("Abscheider Datenbank öffnen"));
    Button3.setImageIndex(komponentenlisten::DatenbankBild);

    BeschichtungCheckBox.onClick = [this] { BeschichtungCheckBoxClick(); };
    Button3.onClick = [this] { Button3Click(); };
    // OKButtonClick is pure virtual, so this lambda reaches the derived window's version at click
    // time.
    OKButton.onClick = [this] { OKButtonClick(); };
    AbbrechenButton.onClick = [this] { AbbrechenButtonClick(); };
}

void AbscheiderDatenForm::BeschichtungCheckBoxClick()
{
    MaterialInnebeschichtungEdit.setEnabled(BeschichtungCheckBox.checked());
}

// Hands the window itself to the stored callback, so one callback can serve every derived window.
void AbscheiderDatenForm::Button3Click()
{
    m_chooseFromCatalogue(*this);
}

} // namespace areas
