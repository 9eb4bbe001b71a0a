#pragma once

#include "app/appform.h"

namespace app {

class TEntwasserungsplanForm : public AppForm {
public:
    explicit TEntwasserungsplanForm(App &app) : AppForm(app, QStringLiteral("TEntwasserungsplanForm"), QStringLiteral("Entwässerungsplan")) {}
};

} // namespace app
