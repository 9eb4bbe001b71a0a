#pragma once

#include "app/appform.h"

namespace app {

class TGroesserForm : public AppForm {
public:
    explicit TGroesserForm(App &app) : AppForm(app, QStringLiteral("TGroesserForm"), QStringLiteral("Vergrösserung")) {}
};

} // namespace app
