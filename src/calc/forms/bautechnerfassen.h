/*
 * Declares the hub form: a heading label, two buttons leading to the sludge-trap and separator
 * forms, and a close button. Each control is created with the form as owner, a name and a caption.
 * The constructor captures both forms by reference in button callbacks, so they must outlive the
 * hub.
 */
#pragma once

#include "inspection/inspectionform.h"

namespace calc {

class TBautechnikFA;
class TBautechnikSF;

// Hub of the construction data: one button per component.
class TBautechnErfassen : public inspection::InspectionForm {
public:
    TBautechnErfassen(core::Ui &ui, inspection::Inspection &state, TBautechnikSF &sludgeTrap,
                      TBautechnikFA &separator);

    core::Label Label1{this, QStringLiteral("Label1"), QStringLiteral("Anlagenteile Skizzen erstellen")};
    core::Button JvNavPanelButton1{this, QStringLiteral("JvNavPanelButton1"),
                                   QStringLiteral("Schlammfang Daten erfassen / anzeigen")};
    core::Button JvNavPanelButton2{this, QStringLiteral("JvNavPanelButton2"),
                                   QStringLiteral("Abscheider Daten erfassen / ändern")};
    core::Button Button1{this, QStringLiteral("Button1"), QStringLiteral("Schließen")};

    void Button1Click();
};

} // namespace calc
