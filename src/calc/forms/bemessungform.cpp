#include "calc/forms/bemessungform.h"

namespace app {

const QStringList TBemessungForm::Anwendungsfaelle = {
    QStringLiteral("Betriebsküche, Mensaküche"),
    QStringLiteral("Fast-Food-Restaurantküche"),
    QStringLiteral("Fleischerei"),
    QStringLiteral("Fleischverarbeitende Industrie"),
    QStringLiteral("Großküche mit 24-h Betrieb"),
    QStringLiteral("Hotelküche, Restaurantküche"),
    QStringLiteral("Krankenhausküche, Altersheimküche"),
    QStringLiteral("Speisenproduktion"),
    QStringLiteral("Speisenverteilung"),
    QStringLiteral("Speisereste Verwertung"),
    QStringLiteral("Spülprozesse")};

TBemessungForm::TBemessungForm(App &app)
    : AppForm(app, QStringLiteral("TBemessungForm"), QStringLiteral("Bemessung der Abscheideranlage nach EN 1825-2"))
{
    Anwendungsfalledit.setItems(Anwendungsfaelle + QStringList{QStringLiteral("... bitte auswählen")});
    Anwendungsfalledit.setIndex(11);
}

} // namespace app
