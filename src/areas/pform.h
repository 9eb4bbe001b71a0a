#pragma once

#include "app/appform.h"

namespace app {

class TPForm : public AppForm {
public:
    explicit TPForm(App &app) : AppForm(app, QStringLiteral("TPForm"), QStringLiteral("Probenahmeschacht/Einrichtung Daten")) {}
};

} // namespace app
