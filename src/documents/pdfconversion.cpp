/*
 * Turns a written .docx into a PDF beside it by running LibreOffice headless as a child process.
 * libreOfficeProgram finds the executable on the search path. convertToPdf starts it with a
 * throw-away profile and output folder, waits for it within a timeout, checks the result and moves
 * the PDF next to the document. libreOfficeConverter wraps convertToPdf as a PdfConverter. Each
 * failure returns an empty path and leaves a German message in error.
 */
#include "documents/pdfconversion.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace documents {

QString libreOfficeProgram()
{
    // soffice is tried before libreoffice, so when both are on the search path soffice is used.
    for (const char *name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(name));
        if (!found.isEmpty())
            return found;
    }
    return {};
}

PdfConverter libreOfficeConverter()
{
    // The lambda passes no timeout, so convertToPdf's default of 120 seconds applies.
    return [](const QString &docxPath, QString *error) { return convertToPdf(docxPath, error); };
}

// error is written on every failure path without a null check, so callers must pass a valid
// pointer.
QString convertToPdf(const QString &docxPath, QString *error, int timeoutSeconds)
{
    const QFileInfo docx(docxPath);
    const QString program = libreOfficeProgram();
    if (program.isEmpty()) {
        *error =
            QStringLiteral("LibreOffice ist nicht installiert: \"%1\" kann nicht als PDF gespeichert werden. "
                           "Das Word-Dokument wurde geschrieben.")
                .arg(docx.fileName());
        return {};
    }
    // Both temporary folders are deleted when this function returns, on every path, which is why
    // the PDF is copied out of output before returning.
    QTemporaryDir profile;
    QTemporaryDir output;
    if (!profile.isValid() || !output.isValid()) {
        *error = QStringLiteral("Für die PDF-Umwandlung kann kein temporärer Ordner angelegt werden.");
        return {};
    }
    QProcess soffice;
    soffice.setProcessChannelMode(QProcess::MergedChannels);
    // -env:UserInstallation takes a file URL, hence the fully encoded form: a profile path with
    // spaces becomes percent-encoded.
    soffice.start(program, {QStringLiteral("-env:UserInstallation=") +
                                QUrl::fromLocalFile(profile.path()).toString(QUrl::FullyEncoded),
                            QStringLiteral("--headless"), QStringLiteral("--norestore"),
                            QStringLiteral("--convert-to"), QStringLiteral("pdf"), QStringLiteral("--outdir"),
                            output.path(), docx.absoluteFilePath()});
    // Starting gets its own 10-second limit, apart from the conversion timeout.
    if (!soffice.waitForStarted(10000)) {
        *error = QStringLiteral("LibreOffice konnte nicht gestartet werden (%1).").arg(program);
        return {};
    }
    // The timeout is given in seconds: the default 120 becomes 120000 ms.
    if (!soffice.waitForFinished(timeoutSeconds * 1000)) {
        soffice.kill();
        // After the kill the process gets up to 5 more seconds to end before the QProcess object
        // is destroyed.
        soffice.waitForFinished(5000);
        *error = QStringLiteral("Die PDF-Umwandlung von \"%1\" wurde nach %2 Sekunden abgebrochen.")
                     .arg(docx.fileName())
                     .arg(timeoutSeconds);
        return {};
    }
    // LibreOffice names its output after the complete base name: report.v2.docx gives
    // report.v2.pdf in the output folder.
    const QString made = QDir(output.path()).filePath(docx.completeBaseName() + QStringLiteral(".pdf"));
    // A zero exit code alone is not enough; the PDF must also exist and be non-empty. The merged
    // stdout and stderr become part of the message.
    if (soffice.exitStatus() != QProcess::NormalExit || soffice.exitCode() != 0 ||
        !QFileInfo(made).isFile() || QFileInfo(made).size() == 0) {
        *error = QStringLiteral("LibreOffice konnte \"%1\" nicht in PDF umwandeln: %2")
                     .arg(docx.fileName(), QString::fromLocal8Bit(soffice.readAll()).trimmed());
        return {};
    }
    // Copied under a temporary name and renamed, so a failed copy never leaves half a PDF.
    const QString target = docx.dir().filePath(docx.completeBaseName() + QStringLiteral(".pdf"));
    const QString partial = target + QStringLiteral(".part");
    // A .part file left by an earlier failed run is removed first, because QFile::copy does not
    // overwrite an existing file.
    QFile::remove(partial);
    // The size comparison catches a short copy. An existing PDF is removed first because
    // QFile::rename does not replace an existing file. Any failing step also removes the partial
    // file.
    if (!QFile::copy(made, partial) || QFileInfo(partial).size() != QFileInfo(made).size() ||
        (QFile::exists(target) && !QFile::remove(target)) || !QFile::rename(partial, target)) {
        QFile::remove(partial);
        *error = QStringLiteral("Die PDF-Datei \"%1\" kann nicht geschrieben werden.").arg(target);
        return {};
    }
    return target;
}

} // namespace documents
