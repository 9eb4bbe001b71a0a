#pragma once

#include "app/appform.h"

namespace app {

class TPDFAnzeigeForm : public AppForm {
public:
    explicit TPDFAnzeigeForm(App &app) : AppForm(app, QStringLiteral("TPDFAnzeigeForm"), QStringLiteral("Protokoll Ansicht")) {}
};

} // namespace app
