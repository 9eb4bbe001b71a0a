#pragma once

#include "app/appform.h"

namespace app {

// System configuration: arrangement of the components and which of them exist.
class TAbscheideranlageForm : public AppForm {
public:
    explicit TAbscheideranlageForm(App &app);

    core::ChoiceList AnordnungRadioGroup{
        this, QStringLiteral("AnordnungRadioGroup"),
        {QStringLiteral("Schlammfang - Fettabscheider - Probenahme (S-F-P)"),
         QStringLiteral("Schlammfang/Fettabscheider (Kompaktanlage) - Probenahme (S/F-P)"),
         QStringLiteral("Schlammfang/Fettabscheider/Probenahmeeinrichtung (Kompaktanlage) (S/F/P)"),
         QStringLiteral("Bitte wählen ...")}};
    core::ChoiceList KombianlageRadioGroup{this, QStringLiteral("KombianlageRadioGroup"),
                                           {QStringLiteral("Ja"), QStringLiteral("Nein")}};
    core::ChoiceList SchlammfangRadioGroup{this, QStringLiteral("SchlammfangRadioGroup"),
                                           {QStringLiteral("Ja"), QStringLiteral("Nein")}};

    // The arrangement counts as answered once a real arrangement is chosen.
    bool isArrangementChosen() const;
};

} // namespace app
