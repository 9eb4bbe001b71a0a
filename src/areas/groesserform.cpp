/*
 * Builds the enlargement window, whose picture closes it on click, and shows a photo modally after
 * keeping its file bytes for photoBytes().
 */
#include "areas/groesserform.h"

namespace areas {

TGroesserForm::TGroesserForm(core::Ui &ui, inspection::Inspection &state)
    : inspection::InspectionForm(ui, state, QStringLiteral("TGroesserForm"), QStringLiteral("Vergrösserung"))
{
    groesser.setHint(QStringLiteral("Klicken um zu schließen...."));
    groesser.onClick = [this] { groesserClick(); };
}

void TGroesserForm::showPhoto(const inspection::PhotoSlot &photo)
{
    m_bytes = photo.bytes;
    groesser.setImage(photo.preview, photo.fullSize);
    showModal();
}

} // namespace areas
