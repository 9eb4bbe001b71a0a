#pragma once

#include "app/appform.h"

namespace app {

class TAbscheiderDatenbankForm : public AppForm {
public:
    explicit TAbscheiderDatenbankForm(App &app) : AppForm(app, QStringLiteral("TAbscheiderDatenbankForm"), QStringLiteral("Abscheider Datenbank")) {}
};

} // namespace app
