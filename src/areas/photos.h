#pragma once

#include "inspection/attachments.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

// Reading and decoding the photos of the photo slots. A photo is kept as its file's
// bytes; every picture is decoded from them at the size it is needed, with the
// orientation a camera or phone recorded applied.
namespace areas::photos {

// The bound of the preview kept in a slot: enough for the thumbnails and the main window.
inline constexpr QSize PreviewBound{640, 480};
// The print copy's exact size.
inline constexpr QSize PrintSize{320, 240};
// Larger files are refused before they are read.
inline constexpr qint64 MaxFileBytes = 100 * 1024 * 1024;

// What picture the bytes hold, by their content: "jpeg", "png" or "bmp"; empty for
// anything else.
QByteArray contentType(const QByteArray &bytes);

// The picture scaled to fit `bound` (aspect kept, never enlarged), decoded at that
// size rather than decoded whole and scaled; null when the bytes are no picture.
// `fullSize` receives the whole picture's size, orientation applied.
QImage decodeScaled(const QByteArray &bytes, QSize bound, QSize *fullSize = nullptr);

// The whole picture at its own size; null when the bytes are no picture or too large to decode.
QImage decodeFull(const QByteArray &bytes);

// `picture` scaled to fit `size` with its aspect kept and centred on white: exactly `size`.
QImage printCopy(const QImage &picture, QSize size = PrintSize);
// The print copy of a slot's photo, from its preview (or decoded at the size it needs);
// null for an empty slot.
QImage printCopy(const inspection::PhotoSlot &slot);
// The print copy as the JPEG file the project folder and the report hold; empty for an
// empty slot or when encoding fails.
QByteArray printCopyJpeg(const inspection::PhotoSlot &slot);

// The slot's photo as a JPEG file: its own bytes when it came from one, otherwise the
// whole picture encoded as JPEG. Empty for an empty slot or when encoding fails.
QByteArray jpegBytes(const inspection::PhotoSlot &slot);

// A photo read from a file, not yet in a slot (FotoName empty), or the German message
// that names the file when it is no readable picture.
struct ReadResult {
    inspection::PhotoSlot photo;
    QString error;
    bool ok() const { return error.isEmpty(); }
};
// `fileName` is only used in the message.
ReadResult readPhoto(const QByteArray &bytes, const QString &fileName);
// Accepts the extensions .jpg, .jpeg, .png and .bmp in any case; the content decides the decoding.
ReadResult readPhotoFile(const QString &path);

} // namespace areas::photos
