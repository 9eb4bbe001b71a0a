#include "areas/bewertung.h"

#include "app/appcontext.h"
#include "app/form1.h"
#include "core/controls.h"

namespace app {

QString resultText(const AppContext &ctx, const Bewertung &slot)
{
    if (slot.Klasse < 1 || slot.Klasse > 3)
        return QStringLiteral("Keine Mängel");
    QString text = ctx.DeficiencyClass[slot.Klasse - 1];
    if (slot.Frist >= 1 && slot.Frist <= 4)
        text += QStringLiteral(", ") + ctx.DeadlineText[slot.Frist - 1] + QStringLiteral(" Frist");
    return text;
}

void assess(const AppContext &ctx, Bewertung &slot, core::Label &resultLabel, int klasse, int frist, int nachpruefung)
{
    slot.set(klasse, frist, nachpruefung);
    resultLabel.setCaption(resultText(ctx, slot));
}

void showOverallClass(core::Label &statusLabel, int gesamtklasse)
{
    static const char *const plural[] = {"geringfügige Mängel", "erhebliche Mängel", "gefährliche Mängel"};
    if (gesamtklasse >= 1 && gesamtklasse <= 3)
        TForm1::setStatus(statusLabel, QString::fromUtf8(plural[gesamtklasse - 1]), true);
    else
        TForm1::setStatus(statusLabel, QStringLiteral("Mängelfrei"), false);
}

} // namespace app
