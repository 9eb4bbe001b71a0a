#pragma once

#include "app/appform.h"

namespace app {

class TWaschmittelForm : public AppForm {
public:
    explicit TWaschmittelForm(App &app) : AppForm(app, QStringLiteral("TWaschmittelForm"), QStringLiteral("Wasch- und Reinigungsmittel")) {}
};

} // namespace app
