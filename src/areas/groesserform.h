#pragma once

#include "inspection/attachments.h"
#include "inspection/inspectionform.h"

#include <QByteArray>

namespace areas {

// One photo enlarged. The picture box holds the slot's preview; the view decodes the
// photo again at the size it is shown, so the enlargement stays sharp.
class TGroesserForm : public inspection::InspectionForm {
public:
    TGroesserForm(core::Ui &ui, inspection::Inspection &state);

    core::Image groesser{this, QStringLiteral("groesser")};

    // Shows the photo modally.
    void showPhoto(const inspection::PhotoSlot &photo);
    // The photo file's bytes of the picture shown.
    const QByteArray &photoBytes() const { return m_bytes; }
    void groesserClick() { close(); }

private:
    QByteArray m_bytes;
};

} // namespace areas
