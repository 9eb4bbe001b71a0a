#pragma once

#include "app/appform.h"

namespace app {

class TBautechnikFA : public AppForm {
public:
    explicit TBautechnikFA(App &app) : AppForm(app, QStringLiteral("TBautechnikFA"), QStringLiteral("Bautechnische Ausführung des Abscheiders")) {}
};

} // namespace app
