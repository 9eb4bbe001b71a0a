#pragma once

#include "app/appform.h"

namespace app {

class TBilderForm : public AppForm {
public:
    explicit TBilderForm(App &app) : AppForm(app, QStringLiteral("TBilderForm"), QStringLiteral("Bilder Hinzufügen")) {}
};

} // namespace app
