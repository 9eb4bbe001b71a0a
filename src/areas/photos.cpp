/*
 * Reads photo files into PhotoSlots and derives the images that are shown and printed.
 * readPhotoFile checks suffix, size and readability, then readPhoto detects the format from the
 * leading bytes, decodes a preview bounded by PreviewBound with the stored orientation applied,
 * keeps the original bytes and encodes the JPEG print copy once. Later, printCopyJpeg returns that
 * stored copy when it is present, and jpegBytes passes JPEG bytes through unchanged and re-encodes
 * other formats.
 */
#include "areas/photos.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace areas::photos {

namespace {
// The print copies are encoded once per change of their photo, at this quality.
constexpr int PrintQuality = 90;
} // namespace

namespace {

// A null bound decodes at full size; fullSize, if given, receives the size after orientation even
// when the result is scaled.
QImage decode(const QByteArray &bytes, const QSize *bound, QSize *fullSize)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // Size and scaling refer to the picture as stored; the orientation is applied after decoding.
    const QSize stored = reader.size();
    // An unreadable header gives a null image, which readPhoto treats as a refused photo.
    if (!stored.isValid() || stored.isEmpty())
        return {};
    // Rotate270 contains the Rotate90 bit as well, so both quarter turns swap width and height.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    const QSize oriented = turned ? stored.transposed() : stored;
    if (fullSize)
        *fullSize = oriented;
    // Only pictures larger than the bound are scaled; a smaller one is decoded at its own size.
    if (bound && (oriented.width() > bound->width() || oriented.height() > bound->height())) {
        // Example: stored 4000x3000 turned a quarter gives 3000x4000; bound 800x800 gives 600x800.
        // expandedTo keeps a 10000x1 strip at 800x1 instead of 800x0.
        const QSize target = oriented.scaled(*bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
        // The reader scales before it rotates, so the target is turned back: 600x800 becomes
        // 800x600.
        reader.setScaledSize(turned ? target.transposed() : target);
    }
    return reader.read();
}

QString unreadable(const QString &fileName)
{
    return QStringLiteral("Die Datei \"%1\" ist kein lesbares Bild (JPG, PNG oder BMP).\n"
                          "Das Foto wurde nicht übernommen.")
        .arg(fileName);
}

} // namespace

// Only JPEG, PNG and BMP signatures are recognised; anything else returns empty and readPhoto
// refuses it without trying to decode.
QByteArray contentType(const QByteArray &bytes)
{
    if (bytes.startsWith("\xFF\xD8\xFF"))
        return QByteArrayLiteral("jpeg");
    if (bytes.startsWith("\x89PNG\r\n\x1A\n"))
        return QByteArrayLiteral("png");
    if (bytes.startsWith("BM"))
        return QByteArrayLiteral("bmp");
    return {};
}

QImage decodeScaled(const QByteArray &bytes, QSize bound, QSize *fullSize)
{
    return decode(bytes, &bound, fullSize);
}

QImage decodeFull(const QByteArray &bytes)
{
    return decode(bytes, nullptr, nullptr);
}

QImage printCopy(const QImage &picture, QSize size)
{
    QImage out(size, QImage::Format_RGB32);
    out.fill(Qt::white);
    // A null picture still yields a white page of the requested size.
    if (picture.isNull())
        return out;
    const QImage fitted = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&out);
    // Centred with white borders, e.g. 400x300 into 200x200 becomes 200x150 drawn at (0, 25).
    painter.drawImage((size.width() - fitted.width()) / 2, (size.height() - fitted.height()) / 2, fitted);
    return out;
}

QImage printCopy(const inspection::PhotoSlot &slot)
{
    if (slot.bytes.isEmpty())
        return {};
    // The preview is at least as large as the print copy, or the whole photo.
    return printCopy(slot.preview.isNull() ? decodeScaled(slot.bytes, PrintSize) : slot.preview);
}

QByteArray printCopyJpeg(const inspection::PhotoSlot &slot)
{
    // A print copy stored by readPhoto is reused without encoding again.
    if (!slot.print.isEmpty())
        return slot.print;
    const QImage copy = printCopy(slot);
    if (copy.isNull())
        return {};
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(PrintQuality);
    return writer.write(copy) ? out : QByteArray();
}

QByteArray jpegBytes(const inspection::PhotoSlot &slot)
{
    if (slot.bytes.isEmpty())
        return {};
    // JPEG bytes are returned as they are, keeping the file's own orientation data; other formats
    // are decoded with orientation applied.
    if (slot.format == "jpeg")
        return slot.bytes;
    const QImage full = decodeFull(slot.bytes);
    if (full.isNull())
        return {};
    // JPEG has no transparency: transparent parts become white, as on paper.
    QImage flat(full.size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    QPainter(&flat).drawImage(0, 0, full);
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    return writer.write(flat) ? out : QByteArray();
}

ReadResult readPhoto(const QByteArray &bytes, const QString &fileName)
{
    ReadResult result;
    inspection::PhotoSlot &photo = result.photo;
    photo.format = contentType(bytes);
    // With no recognised format the preview stays null and the check below refuses the photo.
    if (!photo.format.isEmpty())
        photo.preview = decodeScaled(bytes, PreviewBound, &photo.fullSize);
    if (photo.preview.isNull()) {
        // A refused read returns an empty slot, so no partial data reaches the caller.
        result.photo = {};
        result.error = unreadable(fileName);
        return result;
    }
    photo.bytes = bytes;
    // Made once here rather than for every report and save; it is small.
    photo.print = printCopyJpeg(photo);
    return result;
}

ReadResult readPhotoFile(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName();
    static const QStringList accepted = {QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"),
                                         QStringLiteral("bmp")};
    ReadResult refused;
    // The suffix check runs before the file is opened, so a file with a wrong suffix is refused
    // even when its content is a photo.
    if (!accepted.contains(info.suffix().toLower())) {
        refused.error = QStringLiteral("Die Datei \"%1\" ist kein Foto im Format JPG, PNG oder BMP.\n"
                                       "Das Foto wurde nicht übernommen.")
                            .arg(name);
        return refused;
    }
    // The size limit from the file system is checked first; the read below checks it again on the
    // bytes actually read.
    if (info.size() > MaxFileBytes) {
        refused.error = QStringLiteral("Die Datei \"%1\" ist mit mehr als %2 MB zu groß für ein Foto.\n"
                                       "Das Foto wurde nicht übernommen.")
                            .arg(name)
                            .arg(MaxFileBytes / (1024 * 1024));
        return refused;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refused.error = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden: %2\n"
                                       "Das Foto wurde nicht übernommen.")
                            .arg(name, file.errorString());
        return refused;
    }
    // Reading one byte past the limit shows a file that has grown beyond it since the size check.
    const QByteArray bytes = file.read(MaxFileBytes + 1);
    if (bytes.size() > MaxFileBytes || file.error() != QFileDevice::NoError) {
        refused.error = unreadable(name);
        return refused;
    }
    return readPhoto(bytes, name);
}

} // namespace areas::photos
