/*
 * Hub window whose two navigation buttons open the sludge-trap and separator forms modally. Its
 * close button marks the overview's sketch area done once the separator holds an operating volume.
 */
#include "calc/forms/bautechnerfassen.h"

#include "calc/forms/bautechnikfa.h"
#include "calc/forms/bautechniksf.h"

namespace calc {

TBautechnErfassen::TBautechnErfassen(core::Ui &ui, inspection::Inspection &state, TBautechnikSF &sludgeTrap,
                                     TBautechnikFA &separator)
    : inspection::InspectionForm(ui, state, QStringLiteral("TBautechnErfassen"),
                                 QStringLiteral("Bautchnische Daten erfassen und anzeigen"))
{
    JvNavPanelButton1.onClick = [&sludgeTrap] { sludgeTrap.showModal(); };
    JvNavPanelButton2.onClick = [&separator] { separator.showModal(); };
    Button1.onClick = [this] { Button1Click(); };
}

void TBautechnErfassen::Button1Click()
{
    close();
    // Only the separator's record is checked here; the sludge trap's values never set the mark.
    if (inspection().constructionFA.betriebsVolumen > 0)
        inspection().overview.setDone(inspection::Overview::Area::Skizze);
}

} // namespace calc
