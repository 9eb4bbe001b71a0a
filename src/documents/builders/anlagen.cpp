/*
 * Opens one of the two reference documents in the Anlagen folder of the program folder. It either
 * starts a new document from the .docx through a WordSession, or shows the .pdf in the program's
 * PDF view. Both paths build the file name from the same stem and differ only in the extension.
 */
#include "documents/builders/anlagen.h"

#include "areas/pdfanzeigeform.h"
#include "core/platform.h"
#include "documents/builders/sources.h"
#include "documents/wordsession.h"

#include <QDir>
#include <QFileInfo>

namespace documents::builders {

namespace {

QString anlagePath(const Sources &src, Anlage anlage, const char *extension)
{
    // Every value other than Bewertungshilfe selects the Massnahmenliste stem.
    const char *stem =
        anlage == Anlage::Bewertungshilfe ? "A10_bewertungshilfe_FA" : "A10_massnahmenliste_FA";
    return core::platform::joinPath(
        src.inspection.context.ProgramFolder,
        QStringLiteral("Anlagen/%1.%2").arg(QLatin1String(stem), QLatin1String(extension)));
}

} // namespace

void AnlageWordExport(const Sources &src, Anlage anlage, documents::WordSession &session)
{
    // The three advance steps add up to 30 + 70 + 40 = 140, the maximum given here.
    session.start(QStringLiteral("MS Word Dokument vorbereiten"),
                  QStringLiteral("Daten werden an MS Word übertragen..."), 140);
    session.advance(30);
    session.advance(70);
    // On a false result the export ends without calling finish.
    if (!session.newDocument(anlagePath(src, anlage, "docx")))
        return;
    session.advance(40);
    session.finish(anlage == Anlage::Bewertungshilfe ? QStringLiteral("Bewertungshilfe")
                                                     : QStringLiteral("Massnahmenliste"));
}

void AnlagePdfExport(const Sources &src, Anlage anlage)
{
    // Without PDF display the file is not looked for at all.
    if (!core::platform::pdfViewAvailable()) {
        src.ui.message(
            QStringLiteral("Für diese Funktion benötigen Sie den kostenlosen Acrobat Reader um PDF "
                           "Dateien darzustellen"));
        return;
    }
    const QString pdf = anlagePath(src, anlage, "pdf");
    // Anything that is not an existing regular file, including a folder of that name, gets the
    // warning.
    if (!QFileInfo(pdf).isFile()) {
        src.ui.message(
            QStringLiteral("Die Datei \"%1\" wurde nicht gefunden.").arg(QDir::toNativeSeparators(pdf)), {},
            core::MessageKind::Warning);
        return;
    }
    src.pdfAnzeige.showDocument(pdf);
}

} // namespace documents::builders
