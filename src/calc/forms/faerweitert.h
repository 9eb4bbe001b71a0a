#pragma once

#include "app/appform.h"

namespace app {

// Shows the solution path of the construction calculations.
class TFAErweitert : public AppForm {
public:
    explicit TFAErweitert(App &app)
        : AppForm(app, QStringLiteral("TFAErweitert"), QStringLiteral("LÖSUNGSWEGE"))
    {
        Memo.setReadOnly(true);
        Button1.onClick = [this] { close(); };
    }

    core::Memo Memo{this, QStringLiteral("Memo")};
    core::Button Button1{this, QStringLiteral("Button1"), QStringLiteral("OK")};
};

} // namespace app
