#pragma once

#include "app/appform.h"
#include "inspection/attachments.h"

#include <QByteArray>

namespace app {

// One photo enlarged. The picture box holds the slot's preview; the view decodes the
// photo again at the size it is shown, so the enlargement stays sharp.
class TGroesserForm : public AppForm {
public:
    explicit TGroesserForm(App &app);

    core::Image groesser{this, QStringLiteral("groesser")};

    // Shows the photo modally.
    void showPhoto(const inspection::PhotoSlot &photo);
    // The photo file's bytes of the picture shown.
    const QByteArray &photoBytes() const { return m_bytes; }
    void groesserClick() { close(); }

private:
    QByteArray m_bytes;
};

} // namespace app
