/*
 * Builds one slot's result text: a class outside 1..3 gives "Keine Mängel"; otherwise the text is
 * the class text, followed by the deadline text when the deadline is in 1..4.
 */
#include "inspection/assessments.h"

#include "inspection/context.h"

namespace inspection {

QString resultText(const Context &ctx, const Bewertung &slot)
{
    if (slot.Klasse < 1 || slot.Klasse > 3)
        return QStringLiteral("Keine Mängel");
    QString text = ctx.DeficiencyClass[slot.Klasse - 1];
    if (slot.Frist >= 1 && slot.Frist <= 4)
        text += QStringLiteral(", ") + ctx.DeadlineText[slot.Frist - 1] + QStringLiteral(" Frist");
    return text;
}

} // namespace inspection
