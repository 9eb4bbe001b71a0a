#include "utilities/infoform.h"

#include "app/app.h"
#include "core/platform.h"

namespace app {

TInfoForm::TInfoForm(App &app) : AppForm(app, QStringLiteral("TInfoForm"), QStringLiteral("Info")) {}

void TInfoForm::FormShow()
{
    Label1.setCaption(QStringLiteral("Sepiro 4040 Version ") + core::platform::programVersion());
}

} // namespace app
