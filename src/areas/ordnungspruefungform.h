#pragma once

#include "app/appform.h"

namespace app {

class TOrdnungspruefungForm : public AppForm {
public:
    explicit TOrdnungspruefungForm(App &app) : AppForm(app, QStringLiteral("TOrdnungspruefungForm"), QStringLiteral("Ordnungsprüfung Dateneingabe")) {}
};

} // namespace app
