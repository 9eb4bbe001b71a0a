#include "areas/abscheideranlageform.h"

namespace app {

TAbscheideranlageForm::TAbscheideranlageForm(App &app)
    : AppForm(app, QStringLiteral("TAbscheideranlageForm"), QStringLiteral("Anschluss- und Betriebsdaten"))
{
    AnordnungRadioGroup.setIndex(3);
}

bool TAbscheideranlageForm::isArrangementChosen() const
{
    return AnordnungRadioGroup.index() >= 0 && AnordnungRadioGroup.index() <= 2;
}

} // namespace app
