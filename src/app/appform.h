#pragma once

#include "core/form.h"

namespace app {

class App;

// A window of the program: a form model that reaches the other windows and the
// program-wide values through the App that owns it.
class AppForm : public core::Form {
public:
    AppForm(App &app, QString className, QString caption);
    App &app() const { return m_app; }

private:
    App &m_app;
};

} // namespace app
