/*
 * Builds and updates one protocol row from its row number and lets the user pick a PDF for it. Row
 * 3, for example, gets caption Label6, name Label5, select Button5, show Button6 and detach
 * EntfernenButton3.
 */
#include "areas/protocolrow.h"

#include "areas/documentfiles.h"

#include <QFileInfo>

namespace areas {

ProtocolRow::ProtocolRow(core::Form *form, int r, const QString &captionText)
    : caption(form, QStringLiteral("Label%1").arg(2 * r), captionText)
    , name(form, QStringLiteral("Label%1").arg(2 * r - 1), QStringLiteral("Dokumentenname:"))
    , select(form, QStringLiteral("Button%1").arg(2 * r - 1), QStringLiteral("Prüfprotokoll auswählen"))
    , show(form, QStringLiteral("Button%1").arg(2 * r), QStringLiteral("Prüfprotokoll anzeigen"))
    , remove(form, QStringLiteral("EntfernenButton%1").arg(r), QStringLiteral("Entfernen"))
{
    remove.setHint(QStringLiteral("Prüfprotokoll vom Projekt lösen"));
    // A new row starts without a document: default name, with show and detach disabled.
    clear();
}

void ProtocolRow::display(const QString &path, const QString &namePrefix)
{
    // Only the file name is shown: "C:/Prot/p1.pdf" gives the prefix plus "p1.pdf"; an empty path
    // leaves just the prefix.
    name.setCaption(namePrefix + QFileInfo(path).fileName());
    show.setEnabled(!path.isEmpty());
    remove.setEnabled(!path.isEmpty());
}

void ProtocolRow::clear()
{
    name.setCaption(QStringLiteral("Dokumentenname:"));
    show.setEnabled(false);
    remove.setEnabled(false);
}

QString chooseProtocol(core::Ui &ui, const QString &filter)
{
    const QString path = ui.openFileName({}, filter, {});
    if (path.isEmpty())
        return {};
    const QString refused = documentfiles::refusal(path, false);
    if (!refused.isEmpty()) {
        ui.message(refused, {}, core::MessageKind::Warning);
        return {};
    }
    // Stored as an absolute path, so the reference does not depend on the working directory.
    return QFileInfo(path).absoluteFilePath();
}

} // namespace areas
