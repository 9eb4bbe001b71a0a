#pragma once

#include "app/appform.h"

namespace app {

class TFreierTextForm : public AppForm {
public:
    explicit TFreierTextForm(App &app) : AppForm(app, QStringLiteral("TFreierTextForm"), QStringLiteral("Freier Text")) {}
};

} // namespace app
