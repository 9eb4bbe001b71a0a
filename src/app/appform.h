#pragma once

#include "inspection/inspectionform.h"

namespace app {

class App;

// A window of the program: a form model that reaches the other windows through the
// App that owns it.
class AppForm : public inspection::InspectionForm {
public:
    AppForm(App &app, QString className, QString caption);
    App &app() const { return m_app; }

private:
    App &m_app;
};

} // namespace app
