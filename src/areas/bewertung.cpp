#include "areas/bewertung.h"

#include "app/appcontext.h"
#include "app/form1.h"
#include "core/controls.h"
#include "core/ui.h"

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

void assess(const AppContext &ctx, Bewertung &slot, core::Label &resultLabel, int klasse, int frist,
            int nachpruefung)
{
    slot.set(klasse, frist, nachpruefung);
    resultLabel.setCaption(resultText(ctx, slot));
}

bool allAnswered(core::Ui &ui, std::initializer_list<Required> required)
{
    for (const Required &r : required) {
        if (r.list->index() >= 0)
            continue;
        if (r.show == Missing::DropDownFirst)
            r.list->dropDown();
        if (r.show == Missing::PaintRed)
            r.list->setColor(core::Colors::Red);
        ui.message(QString::fromUtf8(r.message));
        if (r.show == Missing::DropDown)
            r.list->dropDown();
        return false;
    }
    return true;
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
