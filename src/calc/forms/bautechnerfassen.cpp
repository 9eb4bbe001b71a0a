#include "calc/forms/bautechnerfassen.h"

#include "app/app.h"
#include "calc/forms/bautechnikfa.h"
#include "calc/forms/bautechniksf.h"

namespace app {

TBautechnErfassen::TBautechnErfassen(App &app)
    : AppForm(app, QStringLiteral("TBautechnErfassen"),
              QStringLiteral("Bautchnische Daten erfassen und anzeigen"))
{
    JvNavPanelButton1.onClick = [this] { this->app().bautechnikSF().showModal(); };
    JvNavPanelButton2.onClick = [this] { this->app().bautechnikFA().showModal(); };
    Button1.onClick = [this] { Button1Click(); };
}

void TBautechnErfassen::Button1Click()
{
    close();
    if (inspection().constructionFA.betriebsVolumen > 0)
        inspection().overview.setDone(inspection::Overview::Area::Skizze);
}

} // namespace app
