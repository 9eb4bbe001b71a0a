#pragma once

#include "app/appform.h"

namespace app {

class TSFForm : public AppForm {
public:
    explicit TSFForm(App &app) : AppForm(app, QStringLiteral("TSFForm"), QStringLiteral("Schlammfang Daten")) {}
};

} // namespace app
