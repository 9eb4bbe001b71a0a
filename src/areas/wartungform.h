#pragma once

#include "app/appform.h"

namespace app {

class TWartungform : public AppForm {
public:
    explicit TWartungform(App &app) : AppForm(app, QStringLiteral("TWartungform"), QStringLiteral("Wartung & Entsorgung")) {}
};

} // namespace app
