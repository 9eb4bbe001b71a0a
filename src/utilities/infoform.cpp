/*
 * The info window shows the version and which program opens .docx files. A click anywhere closes
 * it except on the heading labels and the mail link. The mail link opens a new message or, failing
 * that, shows the address.
 */
#include "utilities/infoform.h"

#include "core/platform.h"

#include <algorithm>

namespace utilities {

TInfoForm::TInfoForm(core::Ui &ui, inspection::Inspection &state)
    : inspection::InspectionForm(ui, state, QStringLiteral("TInfoForm"), QStringLiteral("Info"))
{
    Label6.setHint(QStringLiteral("E-Mail an den Support schreiben"));
}

QString TInfoForm::documentLine(const QString &application)
{
    const QString produced =
        QStringLiteral("Dokumente: Prüfbericht, Skizzen etc. erzeugt Sepiro 4040 selbst (.docx)");
    // An empty name means no program is registered: the line ends with the note that none is
    // registered for .docx.
    if (application.isEmpty())
        return produced + QStringLiteral("; zum Öffnen ist kein Programm für .docx registriert.");
    return produced + QStringLiteral(", geöffnet mit ") + application + u'.';
}

void TInfoForm::updateVersion()
{
    Label1.setCaption(QStringLiteral("Sepiro 4040 Version ") + core::platform::programVersion());
}

void TInfoForm::FormShow()
{
    updateVersion();
    Label11.setCaption(documentLine(core::platform::docxApplication()));
}

void TInfoForm::FormClick(const core::Control *clicked)
{
    const core::Label *keepOpen[] = {&Label1, &Label2, &Label3, &Label5, &Label6};
    // The clicked control is compared by address with the labels that keep the window open.
    if (std::find(std::begin(keepOpen), std::end(keepOpen), clicked) != std::end(keepOpen))
        return;
    close();
}

void TInfoForm::Label6Click()
{
    // When no mail program takes the mailto link, the address is shown so it can be copied.
    if (!ui().openUrl(QStringLiteral("mailto:") + supportAddress()))
        ui().message(QStringLiteral("Es ist kein E-Mail-Programm eingerichtet. Schreiben Sie bitte an ") +
                         supportAddress() + u'.',
                     {}, core::MessageKind::Information);
}

} // namespace utilities
