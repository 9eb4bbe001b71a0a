#pragma once

#include "app/appform.h"

namespace app {

// Hub of the construction data: one button per component.
class TBautechnErfassen : public AppForm {
public:
    explicit TBautechnErfassen(App &app);

    core::Label Label1{this, QStringLiteral("Label1"), QStringLiteral("Anlagenteile Skizzen erstellen")};
    core::Button JvNavPanelButton1{this, QStringLiteral("JvNavPanelButton1"),
                                   QStringLiteral("Schlammfang Daten erfassen / anzeigen")};
    core::Button JvNavPanelButton2{this, QStringLiteral("JvNavPanelButton2"),
                                   QStringLiteral("Abscheider Daten erfassen / ändern")};
    core::Button Button1{this, QStringLiteral("Button1"), QStringLiteral("Schließen")};

    void Button1Click();
};

} // namespace app
