/*
 * Modal viewer for one document file. The print button and other callers use
 * printAttachedDocument, which works from a Ui and a path alone without needing this window.
 */
#include "areas/pdfanzeigeform.h"

#include <QFileInfo>

namespace areas {

TPDFAnzeigeForm::TPDFAnzeigeForm(core::Ui &ui, inspection::Inspection &state)
    : inspection::InspectionForm(ui, state, QStringLiteral("TPDFAnzeigeForm"),
                                 QStringLiteral("Protokoll Ansicht"))
{
    Button1.onClick = [this] { Button1Click(); };
    AbbrechenButton.onClick = [this] { AbbrechenButtonClick(); };
}

void TPDFAnzeigeForm::showDocument(const QString &path)
{
    WebBrowser1.setPath(path);
    showModal();
}

void TPDFAnzeigeForm::Button1Click()
{
    printAttachedDocument(ui(), WebBrowser1.path());
}

void printAttachedDocument(core::Ui &ui, const QString &path)
{
    // No document shown means there is nothing to print and no message.
    if (path.isEmpty())
        return;
    // A failed print is reported as a warning naming only the file, not its folder.
    if (!ui.printDocument(path))
        ui.message(QStringLiteral("Das Dokument \"%1\" konnte nicht gedruckt werden.")
                       .arg(QFileInfo(path).fileName()),
                   {}, core::MessageKind::Warning);
}

} // namespace areas
