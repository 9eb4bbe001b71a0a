#include "documents/forms/drucken.h"

namespace app {

TDrucken::TDrucken(App &app) : AppForm(app, QStringLiteral("TDrucken"), QStringLiteral("Bericht erstellen"))
{
    const QString proposal = QStringLiteral("Ein vorgeschlagener Wert! Sie können ihn beliebig ändern.");
    ComboBox2.setHint(proposal);
    ComboBox3.setHint(proposal);
    BefristungComboBox.setHint(proposal);
    Button2.onClick = [this] { close(); };
}

} // namespace app
