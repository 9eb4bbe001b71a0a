/*
 * Connects a window's form model to its owning `App`'s Ui and shared inspection.
 */
#include "app/appform.h"

#include "app/app.h"

namespace app {

AppForm::AppForm(App &app, QString className, QString caption)
    : inspection::InspectionForm(app.ui(), app.inspection(), std::move(className), std::move(caption))
    , m_app(app)
{}

} // namespace app
