#pragma once

#include "app/appform.h"

namespace app {

class TOnlineUpdateForm : public AppForm {
public:
    explicit TOnlineUpdateForm(App &app) : AppForm(app, QStringLiteral("TOnlineUpdateForm"), QStringLiteral("Sepiro 4040 Online-Update")) {}
};

} // namespace app
