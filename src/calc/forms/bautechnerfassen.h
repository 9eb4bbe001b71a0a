#pragma once

#include "app/appform.h"

namespace app {

// Hub of the construction data: one button per component.
class TBautechnErfassen : public AppForm {
public:
    explicit TBautechnErfassen(App &app)
        : AppForm(app, QStringLiteral("TBautechnErfassen"), QStringLiteral("Bautchnische Daten erfassen und anzeigen"))
    {
    }

    core::Button JvNavPanelButton1{this, QStringLiteral("JvNavPanelButton1"), QStringLiteral("Schlammfang Daten erfassen / ändern")};
    core::Button JvNavPanelButton2{this, QStringLiteral("JvNavPanelButton2"), QStringLiteral("Abscheider Daten erfassen / ändern")};
};

} // namespace app
