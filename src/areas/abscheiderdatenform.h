/*
 * Declares an abstract base window: the controls are public members, TitelPanel gets its caption
 * from the protected constructor, and OKButtonClick is pure virtual, so only a derived window with
 * its own OK can be created. Derived windows pass the catalogue callback, class name, caption,
 * title and remarks label at construction; Button3 then routes to that callback with the window
 * itself.
 */
#pragma once

#include "areas/komponentenlisten.h"
#include "inspection/inspectionform.h"

namespace areas {

// Nameplate and installation data of a separator: the controls and handlers the
// separator window and the compact-unit window have in common. Each window adds
// its own OK, which publishes what it installs.
class AbscheiderDatenForm : public inspection::InspectionForm {
public:
    // No default initializer: the constructor sets its caption from the title argument.
    core::Panel TitelPanel;
    core::ChoiceList HerstellerComboBox{this, QStringLiteral("HerstellerComboBox"),
                                        komponentenlisten::Hersteller, true};
    core::Button Button3{this, QStringLiteral("Button3")};
    core::ChoiceList NenngroesseComboBox{this, QStringLiteral("NenngroesseComboBox"),
                                         komponentenlisten::Nenngroesse, true};
    core::TextField TypenbezeichnungEdit{this, QStringLiteral("TypenbezeichnungEdit")};
    core::TextField PruefzeichenEdit{this, QStringLiteral("PruefzeichenEdit")};
    core::TextField PruefzeichenDatumEdit{this, QStringLiteral("PruefzeichenDatumEdit")};
    // Starts at komponentenlisten::MaterialDefault, set in the constructor.
    core::ChoiceList MaterialCombo{this, QStringLiteral("MaterialCombo"), komponentenlisten::Material};
    core::CheckBox BeschichtungCheckBox{this, QStringLiteral("BeschichtungCheckBox"),
                                        QStringLiteral("Innenbeschichtung vorhanden")};
    // Disabled until BeschichtungCheckBox is checked; BeschichtungCheckBoxClick keeps the two in
    // step.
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
    // Pure virtual: OKButton's handler calls whichever override the derived window supplies.
    virtual void OKButtonClick() = 0;
    void AbbrechenButtonClick() { close(); }

protected:
    // `chooseFromCatalogue` opens the separator database for this window.
    using CatalogueChoice = std::function<void(AbscheiderDatenForm &)>;
    AbscheiderDatenForm(core::Ui &ui, inspection::Inspection &state, CatalogueChoice chooseFromCatalogue,
                        QString className, QString caption, const QString &title,
                        const QString &remarksLabel);

private:
    // Must hold a callable: Button3Click invokes it directly, and calling an empty std::function
    // throws std::bad_function_call.
    CatalogueChoice m_chooseFromCatalogue;
};

} // namespace areas
