#pragma once

#include "app/appform.h"

namespace app {

class TFAForm : public AppForm {
public:
    explicit TFAForm(App &app) : AppForm(app, QStringLiteral("TFAForm"), QStringLiteral("Fettabscheider Daten")) {}
};

} // namespace app
