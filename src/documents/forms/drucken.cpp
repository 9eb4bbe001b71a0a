#include "documents/forms/drucken.h"

namespace app {

TDrucken::TDrucken(App &app) : AppForm(app, QStringLiteral("TDrucken"), QStringLiteral("Bericht erstellen"))
{
    const QString proposal = QStringLiteral("Ein vorgeschlagener Wert! Sie können ihn beliebig ändern.");
    ComboBox2.setHint(proposal);
    ComboBox3.setHint(proposal);
    BefristungComboBox.setHint(proposal);
    Button2.onClick = [this] { close(); };
    ComboBox1.setLabel(QStringLiteral("Prüfberichtsvorlage:"));
    ComboBox2.setLabel(QStringLiteral("Prüfer / Fachkundiger"));
    ComboBox3.setLabel(QStringLiteral("Nächster Prüftermin"));
    BefristungComboBox.setLabel(QStringLiteral("Vorschlag zur Befristung der Mängelbeseitigung"));
}

} // namespace app
