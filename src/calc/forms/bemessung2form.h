#pragma once

#include "app/appform.h"

namespace app {

class TBemessung2Form : public AppForm {
public:
    explicit TBemessung2Form(App &app) : AppForm(app, QStringLiteral("TBemessung2Form"), QStringLiteral("Zusatzangaben zur Bemessung")) {}
};

} // namespace app
