#pragma once

#include "app/appform.h"

namespace app {

class TBautechnikSF : public AppForm {
public:
    explicit TBautechnikSF(App &app) : AppForm(app, QStringLiteral("TBautechnikSF"), QStringLiteral("Bautechnische Ausführung des Schlammfangs")) {}
};

} // namespace app
