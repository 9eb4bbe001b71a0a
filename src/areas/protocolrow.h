#pragma once

#include "core/controls.h"
#include "core/form.h"

namespace areas {

// One row of a protocol window; row r's controls are named Label(2r) (caption),
// Label(2r-1) (document name), Button(2r-1) (select), Button(2r) (show) and
// EntfernenButton r (detach).
struct ProtocolRow {
    ProtocolRow(core::Form *form, int r, const QString &captionText);

    core::Label caption;
    core::Label name;
    core::Button select;
    core::Button show;
    core::Button remove;

    // Name label and buttons for the attached document `path` (empty: none attached).
    void display(const QString &path, const QString &namePrefix);
    // Back to the state without a document.
    void clear();
};

// The name label's prefix after selecting a document, and the one the opening buttons write.
inline QString selectedNamePrefix()
{
    return QStringLiteral("Dokumentenname: ");
}
inline QString openerNamePrefix()
{
    return QStringLiteral("Dokumemtenname: ");
}

// Asks for a protocol PDF. Empty when the dialog was cancelled or the file is no
// PDF (then a German message names it).
QString chooseProtocol(core::Ui &ui, const QString &filter);

} // namespace areas
