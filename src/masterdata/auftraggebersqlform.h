#pragma once

#include "app/appform.h"

namespace app {

class TAuftraggeberSQLForm : public AppForm {
public:
    explicit TAuftraggeberSQLForm(App &app) : AppForm(app, QStringLiteral("TAuftraggeberSQLForm"), QStringLiteral("Auftraggeber Auswählen")) {}
};

} // namespace app
