#pragma once

#include "app/appform.h"

namespace app {

class TPrufProtokoll1Form : public AppForm {
public:
    explicit TPrufProtokoll1Form(App &app) : AppForm(app, QStringLiteral("TPrufProtokoll1Form"), QStringLiteral("")) {}
};

} // namespace app
