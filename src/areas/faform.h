#pragma once

#include "app/appform.h"
#include "areas/komponentenlisten.h"

namespace app {

// Nameplate and construction data of a grease separator in its own tank. Its OK
// publishes the installed nominal size as TForm1::NenngroesseNS.
class TFAForm : public AppForm {
public:
    explicit TFAForm(App &app);

    core::Panel TitelPanel{this, QStringLiteral("TitelPanel"),
                           QStringLiteral("Fettabscheider - Daten erfassen")};
    core::ChoiceList HerstellerComboBox{this, QStringLiteral("HerstellerComboBox"),
                                        komponentenlisten::Hersteller, true};
    core::Button Button3{this, QStringLiteral("Button3")};
    core::ChoiceList NenngroesseComboBox{this, QStringLiteral("NenngroesseComboBox"),
                                         komponentenlisten::Nenngroesse, true};
    core::TextField TypenbezeichnungEdit{this, QStringLiteral("TypenbezeichnungEdit")};
    core::TextField PruefzeichenEdit{this, QStringLiteral("PruefzeichenEdit")};
    core::TextField PruefzeichenDatumEdit{this, QStringLiteral("PruefzeichenDatumEdit")};
    core::ChoiceList MaterialCombo{this, QStringLiteral("MaterialCombo"), komponentenlisten::Material};
    core::CheckBox BeschichtungCheckBox{this, QStringLiteral("BeschichtungCheckBox"),
                                        QStringLiteral("Innenbeschichtung vorhanden")};
    core::TextField MaterialInnebeschichtungEdit{this, QStringLiteral("MaterialInnebeschichtungEdit")};
    core::ChoiceList EinbauortRadioGroup{this, QStringLiteral("EinbauortRadioGroup"),
                                         komponentenlisten::Einbauort};
    core::ChoiceList TypenschildRadioGroup{this, QStringLiteral("TypenschildRadioGroup"),
                                           komponentenlisten::JaNein};
    core::ChoiceList WarnanlageRadiogroup{this, QStringLiteral("WarnanlageRadiogroup"),
                                          komponentenlisten::Vorhanden};
    core::ChoiceList ElektrischRadioGroup{this, QStringLiteral("ElektrischRadioGroup"),
                                          komponentenlisten::Vorhanden};
    core::ChoiceList UeberhoehungAblaufRadioGroup{this, QStringLiteral("ÜberhöhungAblaufRadioGroup"),
                                                  komponentenlisten::JaNein};
    core::TextField BemerkungenEdit{this, QStringLiteral("BemerkungenEdit")};
    core::Button OKButton{this, QStringLiteral("OKButton"), QStringLiteral("OK")};
    core::Button AbbrechenButton{this, QStringLiteral("AbbrechenButton"), QStringLiteral("Abbrechen")};

    // Set while this window is the one the separator database hands its product to.
    bool DatenbankZiel = false;

    void BeschichtungCheckBoxClick();
    void Button3Click();
    void OKButtonClick();
    void AbbrechenButtonClick() { close(); }
};

} // namespace app
