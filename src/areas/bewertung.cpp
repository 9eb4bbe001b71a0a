/*
 * Implements the shared helpers of the area windows: storing a grade with its shown result, and
 * reporting the first unanswered list.
 */
#include "areas/bewertung.h"

#include "core/controls.h"
#include "core/ui.h"
#include "inspection/context.h"

namespace areas {

void assess(const inspection::Context &ctx, inspection::Bewertung &slot, core::Label &resultLabel, int klasse,
            int frist, int nachpruefung)
{
    slot.set(klasse, frist, nachpruefung);
    resultLabel.setCaption(inspection::resultText(ctx, slot));
}

bool allAnswered(core::Ui &ui, std::initializer_list<Required> required)
{
    for (const Required &r : required) {
        if (r.list->index() >= 0)
            continue;
        // Only the first list at -1 is reported: DropDownFirst opens it before the message,
        // DropDown after it, PaintRed colours it red, MessageOnly just shows the message.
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

} // namespace areas
