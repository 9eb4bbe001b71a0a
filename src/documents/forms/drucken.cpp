#include "documents/forms/drucken.h"

#include "app/app.h"
#include "areas/projektkopf.h"
#include "documents/builders/bericht.h"
#include "documents/builders/documentcommand.h"

namespace app {

TDrucken::TDrucken(App &app, std::function<void(bool)> setAlsoSavePdf)
    : AppForm(app, QStringLiteral("TDrucken"), QStringLiteral("Bericht erstellen"))
{
    const QString proposal = QStringLiteral("Ein vorgeschlagener Wert! Sie können ihn beliebig ändern.");
    ComboBox2.setHint(proposal);
    ComboBox3.setHint(proposal);
    BefristungComboBox.setHint(proposal);
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { close(); };
    PdfCheckBox.onClick = [this, set = std::move(setAlsoSavePdf)] { set(PdfCheckBox.checked()); };
    ComboBox1.setLabel(QStringLiteral("Prüfberichtsvorlage:"));
    ComboBox2.setLabel(QStringLiteral("Prüfer / Fachkundiger"));
    ComboBox3.setLabel(QStringLiteral("Nächster Prüftermin"));
    BefristungComboBox.setLabel(QStringLiteral("Vorschlag zur Befristung der Mängelbeseitigung"));
}

void TDrucken::Button1Click()
{
    static const char *const files[] = {"BerichtSolo.docx", "BerichtSolo2.docx", "BerichtSolo3.docx"};
    const int index = ComboBox1.index();
    if (index >= 0 && index < 3)
        Berichtsvorlage = QString::fromLatin1(files[index]);
    builders::runDocumentCommand(
        app(), [this](documents::WordSession &s) { builders::SendennachMSWordnurBericht(app(), s); });
    close();
}

} // namespace app
