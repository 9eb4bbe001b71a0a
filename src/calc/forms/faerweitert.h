#pragma once

#include "app/appform.h"

namespace app {

// Shows the solution path of the calculations.
class TFAErweitert : public AppForm {
public:
    explicit TFAErweitert(App &app) : AppForm(app, QStringLiteral("TFAErweitert"), QStringLiteral("LÖSUNGSWEGE")) {}
};

} // namespace app
