/*
 * Declares the sludge-trap form's controls, whose choice lists come from komponentenlisten, and
 * the three handlers that the constructor binds to the coating check box, OK and Abbrechen.
 */
#pragma once

#include "areas/komponentenlisten.h"
#include "inspection/inspectionform.h"

namespace areas {

// Data of a sludge trap in its own tank. Its OK publishes the volume as
// PublishedValues::SchlammfangInhalt.
class TSFForm : public inspection::InspectionForm {
public:
    TSFForm(core::Ui &ui, inspection::Inspection &state);

    core::Panel TitelPanel{this, QStringLiteral("TitelPanel"),
                           QStringLiteral("Schlammfang - Daten erfassen")};
    core::ChoiceList HerstellerComboBox{this, QStringLiteral("HerstellerComboBox"),
                                        komponentenlisten::Hersteller, true};
    // A choice list of volumes whose text OKButtonClick parses as an integer; OK refuses to close
    // while it is empty.
    core::ChoiceList LiterEdit{this, QStringLiteral("LiterEdit"), komponentenlisten::Liter, true};
    core::TextField TypenbezeichnungEdit{this, QStringLiteral("TypenbezeichnungEdit")};
    core::TextField PruefzeichenEdit{this, QStringLiteral("PruefzeichenEdit")};
    core::TextField BaujahrEdit{this, QStringLiteral("BaujahrEdit")};
    core::ChoiceList MaterialCombo{this, QStringLiteral("MaterialCombo"), komponentenlisten::Material};
    core::CheckBox BeschichtungCheckBox{this, QStringLiteral("BeschichtungCheckBox"),
                                        QStringLiteral("Innenbeschichtung vorhanden")};
    // Enabled only while BeschichtungCheckBox is checked.
    core::TextField MaterialInnebeschichtungEdit{this, QStringLiteral("MaterialInnebeschichtungEdit")};
    // Starts at komponentenlisten::EinbauortDefault and must be answered before OK closes.
    core::ChoiceList EinbauortRadioGroup{this, QStringLiteral("EinbauortRadioGroup"),
                                         komponentenlisten::Einbauort};
    // Answered yes or no; OK refuses to close until it is answered.
    core::ChoiceList TypenschildRadioGroup{this, QStringLiteral("TypenschildRadioGroup"),
                                           komponentenlisten::JaNein};
    core::TextField BemerkungenEdit{this, QStringLiteral("BemerkungenEdit")};
    core::Button OKButton{this, QStringLiteral("OKButton"), QStringLiteral("OK")};
    core::Button AbbrechenButton{this, QStringLiteral("AbbrechenButton"), QStringLiteral("Abbrechen")};

    void BeschichtungCheckBoxClick();
    void OKButtonClick();
    // Closes without publishing the volume, leaving SchlammfangInhalt as it was.
    void AbbrechenButtonClick() { close(); }
};

} // namespace areas
