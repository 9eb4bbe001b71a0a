#pragma once

#include "app/appform.h"

namespace app {

class TKombianlageForm : public AppForm {
public:
    explicit TKombianlageForm(App &app) : AppForm(app, QStringLiteral("TKombianlageForm"), QStringLiteral("Kombianlage Daten")) {}
};

} // namespace app
