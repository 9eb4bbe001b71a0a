#include "utilities/splashform.h"

#include "app/app.h"
#include "utilities/infoform.h"

namespace app {

void TForm2::FormShow()
{
    app().info().updateVersion();
    Label1.setCaption(app().info().Label1.caption() + u'\n' + creditLine());
}

} // namespace app
