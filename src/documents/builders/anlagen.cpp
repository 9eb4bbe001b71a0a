#include "documents/builders/anlagen.h"

#include "app/app.h"
#include "areas/pdfanzeigeform.h"
#include "core/platform.h"
#include "documents/wordsession.h"

#include <QDir>
#include <QFileInfo>

namespace app::builders {

namespace {

QString anlagePath(const App &app, Anlage anlage, const char *extension)
{
    const char *stem =
        anlage == Anlage::Bewertungshilfe ? "A10_bewertungshilfe_FA" : "A10_massnahmenliste_FA";
    return core::platform::joinPath(
        app.inspection().context.ProgramFolder,
        QStringLiteral("Anlagen/%1.%2").arg(QLatin1String(stem), QLatin1String(extension)));
}

} // namespace

void AnlageWordExport(App &app, Anlage anlage, documents::WordSession &session)
{
    session.start(QStringLiteral("MS Word Dokument vorbereiten"),
                  QStringLiteral("Daten werden an MS Word übertragen..."), 140);
    session.advance(30);
    session.advance(70);
    if (!session.newDocument(anlagePath(app, anlage, "docx")))
        return;
    session.advance(40);
    session.finish(anlage == Anlage::Bewertungshilfe ? QStringLiteral("Bewertungshilfe")
                                                     : QStringLiteral("Massnahmenliste"));
}

void AnlagePdfExport(App &app, Anlage anlage)
{
    if (!core::platform::pdfViewAvailable()) {
        app.ui().message(
            QStringLiteral("Für diese Funktion benötigen Sie den kostenlosen Acrobat Reader um PDF "
                           "Dateien darzustellen"));
        return;
    }
    const QString pdf = anlagePath(app, anlage, "pdf");
    if (!QFileInfo(pdf).isFile()) {
        app.ui().message(
            QStringLiteral("Die Datei \"%1\" wurde nicht gefunden.").arg(QDir::toNativeSeparators(pdf)), {},
            core::MessageKind::Warning);
        return;
    }
    app.pdfAnzeige().showDocument(pdf);
}

} // namespace app::builders
