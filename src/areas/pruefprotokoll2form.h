#pragma once

#include "app/appform.h"

namespace app {

class TPrufProtokoll2Form : public AppForm {
public:
    explicit TPrufProtokoll2Form(App &app) : AppForm(app, QStringLiteral("TPrufProtokoll2Form"), QStringLiteral("")) {}
};

} // namespace app
