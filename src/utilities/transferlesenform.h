#pragma once

#include "app/appform.h"

namespace app {

class TTransferdisklesenForm : public AppForm {
public:
    explicit TTransferdisklesenForm(App &app) : AppForm(app, QStringLiteral("TTransferdisklesenForm"), QStringLiteral("Transferdisk lesen ...")) {}
};

} // namespace app
