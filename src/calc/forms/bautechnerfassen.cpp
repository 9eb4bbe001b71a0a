#include "calc/forms/bautechnerfassen.h"

#include "app/app.h"
#include "app/form1.h"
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
    if (app().constructionFA().betriebsVolumen > 0)
        app().form1().sButton7.setImageIndex(TForm1::DoneImage);
}

} // namespace app
