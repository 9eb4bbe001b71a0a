#include "areas/kombianlageform.h"

#include "app/app.h"
#include "app/form1.h"
#include "areas/faform.h"
#include "core/formats.h"

namespace app {

TKombianlageForm::TKombianlageForm(App &app)
    : AppForm(app, QStringLiteral("TKombianlageForm"), QStringLiteral("Kombianlage Daten"))
{
    const std::pair<core::Control *, const char *> labels[] = {
        {&HerstellerComboBox, "Hersteller"},
        {&NenngroesseComboBox, "Nenngröße NS"},
        {&LiterEdit, "Schlammfangvolumen in Liter"},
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
        {&BemerkungenEdit, "Bemerkungen:"},
    };
    for (const auto &[control, label] : labels)
        control->setLabel(QString::fromUtf8(label));

    komponentenlisten::showTextUnchosen(HerstellerComboBox, QStringLiteral("Bitte wählen..."));
    komponentenlisten::showTextUnchosen(NenngroesseComboBox, QStringLiteral("2"));
    LiterEdit.setIndex(0);
    MaterialCombo.setIndex(komponentenlisten::MaterialDefault);
    EinbauortRadioGroup.setIndex(komponentenlisten::EinbauortDefault);
    MaterialInnebeschichtungEdit.setEnabled(false);
    Button3.setHint(QStringLiteral("Abscheider Datenbank öffnen"));
    Button3.setImageIndex(komponentenlisten::DatenbankBild);

    BeschichtungCheckBox.onClick = [this] { BeschichtungCheckBoxClick(); };
    Button3.onClick = [this] { Button3Click(); };
    OKButton.onClick = [this] { OKButtonClick(); };
    AbbrechenButton.onClick = [this] { AbbrechenButtonClick(); };
}

void TKombianlageForm::BeschichtungCheckBoxClick()
{
    MaterialInnebeschichtungEdit.setEnabled(BeschichtungCheckBox.checked());
}

void TKombianlageForm::Button3Click()
{
    // Only the window that opened the database may receive its product.
    DatenbankZiel = true;
    app().fa().DatenbankZiel = false;
}

void TKombianlageForm::OKButtonClick()
{
    if (LiterEdit.text().isEmpty()) {
        ui().message(QStringLiteral("Bitte ergänzen Sie das Schlammfangvolumen der Anlage"));
        return;
    }
    if (!komponentenlisten::allAnswered(
            ui(),
            {
                {&EinbauortRadioGroup, "Eingabe erforderlich: Einbauort!"},
                {&TypenschildRadioGroup, "Eingabe erforderlich: Typenschild...!"},
                {&ElektrischRadioGroup, "Eingabe erforderlich: Elektrische Einrichtung..."},
                {&WarnanlageRadiogroup, "Sie haben einen Punkt übersehen: Warnanlage...!"},
                {&UeberhoehungAblaufRadioGroup, "Sie haben einen Punkt übersehen: Überhöhung Ablauf...!"},
            }))
        return;
    TForm1 &main = app().form1();
    main.NenngroesseNS = core::toInt(NenngroesseComboBox.text());
    main.SchlammfangInhalt = core::toInt(LiterEdit.text());
    close();
}

} // namespace app
