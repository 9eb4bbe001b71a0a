/*
 * Classifies a file by its bytes, not its suffix. A PDF header within the first kilobyte wins;
 * otherwise Qt's image reader names the format, and only four formats are accepted. refusal turns
 * that kind into an empty string or a German message.
 */
#include "areas/documentfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace areas::documentfiles {

Kind kindOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Kind::Unreadable;
    // A PDF's header may follow some bytes of garbage; readers look in the first kilobyte.
    if (file.peek(1024).contains("%PDF-"))
        return Kind::Pdf;
    static const QList<QByteArray> pictures = {"bmp", "jpeg", "png", "tiff"};
    // peek leaves the read position at the start, so the image reader sees the whole file.
    return pictures.contains(QImageReader::imageFormat(&file)) ? Kind::Picture : Kind::Unreadable;
}

QString refusal(const QString &path, bool pictureAllowed)
{
    const QString name = QFileInfo(path).fileName();
    const Kind kind = kindOf(path);
    if (kind == Kind::Pdf || (pictureAllowed && kind == Kind::Picture))
        return {};
    // Readability is tested only after the kind check fails, so an unreadable file gets its own
    // message.
    if (!QFileInfo(path).isReadable())
        return QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(name);
    return pictureAllowed
               ? QStringLiteral("Die Datei \"%1\" ist weder ein PDF-Dokument noch ein Bild "
                                "(BMP, JPG, TIFF, PNG) und wurde nicht übernommen.")
                     .arg(name)
               : QStringLiteral("Die Datei \"%1\" ist kein PDF-Dokument und wurde nicht übernommen.")
                     .arg(name);
}

} // namespace areas::documentfiles
