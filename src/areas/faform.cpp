#include "areas/faform.h"

#include "app/app.h"
#include "app/form1.h"
#include "areas/kombianlageform.h"
#include "core/formats.h"

namespace app {

TFAForm::TFAForm(App &app)
    : AppForm(app, QStringLiteral("TFAForm"), QStringLiteral("Fettabscheider Daten"))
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
        {&BemerkungenEdit, "Bemerkungen"},
    };
    for (const auto &[control, label] : labels)
        control->setLabel(QString::fromUtf8(label));

    komponentenlisten::showTextUnchosen(HerstellerComboBox, QStringLiteral("Bitte wählen..."));
    komponentenlisten::showTextUnchosen(NenngroesseComboBox, QStringLiteral("2"));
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

void TFAForm::BeschichtungCheckBoxClick()
{
    MaterialInnebeschichtungEdit.setEnabled(BeschichtungCheckBox.checked());
}

void TFAForm::Button3Click()
{
    // Only the window that opened the database may receive its product.
    DatenbankZiel = true;
    app().kombianlage().DatenbankZiel = false;
}

void TFAForm::OKButtonClick()
{
    if (!komponentenlisten::allAnswered(
            ui(), {
                      {&EinbauortRadioGroup, "Eingabe erforderlich: Einbauort...!"},
                      {&TypenschildRadioGroup, "Eingabe erforderlich: Typenschild...!"},
                      {&ElektrischRadioGroup, "Eingabe erforderlich: Elektrische Einrichtung ...!"},
                      {&WarnanlageRadiogroup, "Sie haben einen Punkt übersehen: Warnanlage ...!"},
                  }))
        return;
    app().form1().NenngroesseNS = core::toInt(NenngroesseComboBox.text());
    close();
}

} // namespace app
