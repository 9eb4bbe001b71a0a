/*
 * Keeps the drainage plan. The path stored in the inspection's documents is its only state;
 * showPlan writes that path, points the browser at it and refreshes the menu. Adding a plan runs
 * the viewer check for PDFs and then the content check, and removing one stores an empty path.
 * Closing by either route marks the area done when a plan is attached.
 */
#include "areas/entwaesserungsplanform.h"

#include "areas/dichtheitform.h"
#include "areas/documentfiles.h"
#include "areas/pdfanzeigeform.h"

#include <QFileInfo>

namespace areas {

TEntwasserungsplanForm::TEntwasserungsplanForm(core::Ui &ui, inspection::Inspection &state)
    : inspection::InspectionForm(ui, state, QStringLiteral("TEntwasserungsplanForm"),
                                 QStringLiteral("Entwässerungsplan"))
{
    Lgeplanhinzuggen1.onClick = [this] { Lgeplanhinzuggen1Click(); };
    Entfernen1.onClick = [this] { Entfernen1Click(); };
    Drucken1.onClick = [this] { Button1Click(); };
    Schlieen1.onClick = [this] { AbbrechenButtonClick(); };
    refreshMenu();
}

void TEntwasserungsplanForm::Lgeplanhinzuggen1Click()
{
    const QString path = ui().openFileName({}, OpenDialog1Filter, {});
    if (path.isEmpty())
        return;
    // Only a lowercase ".pdf" suffix triggers the viewer check here.
    if (path.endsWith(QStringLiteral(".pdf")) && !inspection().context.PdfViewerInstalled) {
        ui().message(TDichtheitForm::viewerMissingText());
        return;
    }
    const QString refused = documentfiles::refusal(path, true);
    if (!refused.isEmpty()) {
        ui().message(refused, {}, core::MessageKind::Warning);
        return;
    }
    // Stores the absolute path, so a relative choice still resolves later.
    showPlan(QFileInfo(path).absoluteFilePath());
}

void TEntwasserungsplanForm::Entfernen1Click()
{
    showPlan({});
}

void TEntwasserungsplanForm::Button1Click()
{
    printAttachedDocument(ui(), inspection().documents.Entwaesserungsplan);
}

void TEntwasserungsplanForm::AbbrechenButtonClick()
{
    markDone();
    close();
}

// Closing by other means also records the area as done when a plan is attached, and closing is
// never refused.
bool TEntwasserungsplanForm::canClose()
{
    markDone();
    return true;
}

void TEntwasserungsplanForm::markDone()
{
    if (!inspection().documents.Entwaesserungsplan.isEmpty())
        inspection().overview.setDone(inspection::Overview::Area::Plan);
}

// The path is stored first, because refreshMenu reads the stored path to enable Entfernen1 and
// Drucken1.
void TEntwasserungsplanForm::showPlan(const QString &path)
{
    inspection().documents.Entwaesserungsplan = path;
    WebBrowser1.setPath(path);
    refreshMenu();
}

void TEntwasserungsplanForm::refreshMenu()
{
    const bool attached = !inspection().documents.Entwaesserungsplan.isEmpty();
    Entfernen1.setEnabled(attached);
    Drucken1.setEnabled(attached);
}

} // namespace areas
