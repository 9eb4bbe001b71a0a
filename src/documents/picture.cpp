/*
 * Checks a JPEG, PNG or BMP, works out how large it prints and which bytes get embedded, and
 * writes the DrawingML markup that shows it inline in a Word run. PictureFile::read loads a file
 * and hands its bytes to fit. fit rejects implausible sizes and walks JPEG and PNG headers itself
 * for completeness and resolution. It then computes the printed size in EMU and either keeps the
 * bytes or decodes, turns, shrinks and re-encodes them. Picture::insertInline builds a run whose
 * extents carry those EMU values and whose blip names the embedded part by relationship id.
 */
#include "documents/picture.h"

#include "documents/docxerror.h"
#include "documents/wordml.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace documents {

namespace {

// A 200-megapixel phone photo passes; a header claiming 30000 x 30000 pixels is not believed.
constexpr qint64 MaxPixels = 250'000'000;
// Each side is capped on its own, apart from the pixel count: 70000 x 10 fails on the side
// although it has few pixels.
constexpr int MaxSide = 60000;
// Shrinking a picture only a little costs a decode and a re-encode for no gain in bytes.
constexpr double RescaleAbove = 1.25;
// A resolution outside this range is a writer's mistake (a PNG with 1 pixel per metre), not a size.
constexpr double MinDpi = 10;
constexpr double MaxDpi = 5000;

// Big-endian reads, the byte order of both JPEG and PNG. Callers make sure that 2 or 4 bytes
// remain.
unsigned be16(const uchar *p)
{
    return unsigned(p[0]) << 8 | p[1];
}

quint32 be32(const uchar *p)
{
    return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3];
}

// complete is set only once the format's end marker has been found.
struct Header {
    bool complete = false;
    double dpiX = 0; // 0: none stated
    double dpiY = 0;
};

// Walks the segments up to the first scan and finds the end marker after it: a cut-off
// file has none. Data after the end marker (a motion photo's video) is allowed.
Header jpegHeader(const QByteArray &data)
{
    Header header;
    const auto *p = reinterpret_cast<const uchar *>(data.constData());
    const std::size_t n = std::size_t(data.size());
    // Every JPEG opens with the SOI marker FF D8.
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return header;
    std::size_t i = 2;
    // A marker and its two-byte length need at least 4 bytes.
    while (i + 4 <= n) {
        if (p[i] != 0xFF)
            return header;
        const uchar marker = p[i + 1];
        // FF fill bytes before a marker are skipped one at a time.
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        i += 2;
        // Restart markers D0 to D7 and TEM (01) have no length field.
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01)
            continue;
        // An end marker before any scan leaves complete false: there is no image data.
        if (marker == 0xD9)
            return header;
        // The length counts its own two bytes but not the marker, hence the minimum of 2 and the
        // bound i + length.
        const std::size_t length = be16(p + i);
        if (length < 2 || i + length > n)
            return header;
        // JFIF APP0 layout after the length: the identifier with its zero byte (5 bytes), the
        // version (2), units at offset 9, then X and Y density at 10 and 12. Units 1 means dots
        // per inch and 2 dots per cm, so 118 dots/cm gives 299.72 dpi. Units 0 yields 0, meaning
        // no stated resolution.
        if (marker == 0xE0 && length >= 16 && std::memcmp(p + i + 2, "JFIF", 5) == 0) {
            const int units = p[i + 9];
            const double perInch = units == 1 ? 1 : units == 2 ? 2.54 : 0;
            header.dpiX = be16(p + i + 10) * perInch;
            header.dpiY = be16(p + i + 12) * perInch;
        }
        i += length;
        // After the start-of-scan header comes the scan data. Only an FF D9 in the remaining bytes
        // makes the file complete.
        if (marker == 0xDA) {
            // Entropy-coded data never holds FF D9: a literal FF is followed by 00.
            for (const uchar *ff = p + i;
                 (ff = static_cast<const uchar *>(std::memchr(ff, 0xFF, n - std::size_t(ff - p)))); ++ff)
                if (std::size_t(ff - p) + 1 < n && ff[1] == 0xD9) {
                    header.complete = true;
                    return header;
                }
            return header;
        }
    }
    return header;
}

// Walks the chunks to IEND.
Header pngHeader(const QByteArray &data)
{
    Header header;
    const auto *p = reinterpret_cast<const uchar *>(data.constData());
    const std::size_t n = std::size_t(data.size());
    if (n < 8 || std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) != 0)
        return header;
    // Each chunk has a 4-byte length, a 4-byte type, the data and a 4-byte CRC, hence 12 bytes
    // beyond the data.
    for (std::size_t i = 8; i + 12 <= n;) {
        const std::size_t length = be32(p + i);
        // Written as n - i - 12 so that a huge length cannot overflow a sum. The loop condition
        // keeps n - i at 12 or more.
        if (length > n - i - 12)
            return header;
        const uchar *type = p + i + 4;
        // pHYs holds X and Y pixels per unit, then a unit byte where 1 means metre: 3780 per metre
        // times 0.0254 gives 96.012 dpi.
        if (std::memcmp(type, "pHYs", 4) == 0 && length == 9 && p[i + 16] == 1) {
            header.dpiX = be32(p + i + 8) * 0.0254;
            header.dpiY = be32(p + i + 12) * 0.0254;
        }
        if (std::memcmp(type, "IEND", 4) == 0) {
            header.complete = true;
            return header;
        }
        i += length + 12;
    }
    return header;
}

double saneDpi(double dpi)
{
    // A missing (0) or implausible resolution falls back to 96 dpi: a PNG with 1 pixel per metre
    // gives 0.0254 dpi and is treated as 96.
    return dpi >= MinDpi && dpi <= MaxDpi ? dpi : 96.0;
}

[[noreturn]] void refuse(const QString &label)
{
    throw DocxError(
        DocxError::Kind::Picture,
        QStringLiteral("Die Datei \"%1\" ist kein vollständiges JPEG- oder PNG-Bild.").arg(label));
}

} // namespace

PictureFile PictureFile::read(const QString &path, SizeEmu box)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DocxError(
            DocxError::Kind::Picture,
            QStringLiteral("Das Bild \"%1\" kann nicht gelesen werden: %2").arg(path, file.errorString()));
    return fit(file.readAll(), path, box);
}

PictureFile PictureFile::fit(const QByteArray &bytes, const QString &label, SizeEmu box)
{
    // QBuffer needs a non-const byte array, so the reader works on a copy.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    QImageReader reader(&buffer);
    // Format and size come from the header alone; nothing is decoded yet.
    const QByteArray format = reader.format();
    const QSize stored = reader.size();
    if (!stored.isValid() || stored.isEmpty() || stored.width() > MaxSide || stored.height() > MaxSide ||
        qint64(stored.width()) * stored.height() > MaxPixels)
        refuse(label);
    Header header;
    if (format == "jpeg")
        header = jpegHeader(bytes);
    else if (format == "png")
        header = pngHeader(bytes);
    else if (format == "bmp")
        header.complete = true; // decoded below, which checks it
    if (!header.complete)
        refuse(label);

    const QImageIOHandler::Transformations turn = reader.transformation();
    // When the orientation turns the picture a quarter, the stored width and height and the two
    // resolutions swap for the printed picture.
    const bool quarterTurn = turn & QImageIOHandler::TransformationRotate90;
    const QSize pixels = quarterTurn ? stored.transposed() : stored;
    double dpiX = saneDpi(header.dpiX);
    double dpiY = saneDpi(header.dpiY);
    if (quarterTurn)
        std::swap(dpiX, dpiY);
    // A 4000-pixel-wide photo at 300 dpi prints 4000 * 914400 / 300 = 12192000 EMU wide, about 339
    // mm.
    const double naturalWidth = pixels.width() * 914400.0 / dpiX;
    const double naturalHeight = pixels.height() * 914400.0 / dpiY;
    // scale never exceeds 1, so a picture is never enlarged, and a box side below 1 counts as 1
    // EMU. With NoLimit both ratios are huge and scale is 1.
    const double scale = std::min({1.0, double(std::max(1LL, box.width)) / naturalWidth,
                                   double(std::max(1LL, box.height)) / naturalHeight});
    PictureFile picture;
    // Rounding can give 0 for a tiny scale, so each side is held at 1 EMU or more.
    picture.widthEmu = std::max(1LL, std::llround(naturalWidth * scale));
    picture.heightEmu = std::max(1LL, std::llround(naturalHeight * scale));

    // Pixels needed across the printed width at TargetDpi: 12192000 EMU (13.33 in) needs 4000
    // pixels.
    const double targetWidth = picture.widthEmu / 914400.0 * TargetDpi;
    // Shrinking happens only above 1.25 times the needed pixels: 5000 pixels against 4000 needed
    // is kept, 5001 is shrunk.
    const bool shrink = pixels.width() > targetWidth * RescaleAbove;
    if (!shrink && turn == QImageIOHandler::TransformationNone && format != "bmp") {
        picture.data = bytes;
        picture.extension = format.toStdString();
        picture.contentType = "image/" + picture.extension;
        return picture;
    }
    // With auto-transform on, read() applies the EXIF orientation, so the decoded image comes out
    // already turned.
    reader.setAutoTransform(true);
    if (shrink) {
        // factor comes from the turned width but is applied to the stored sides; it scales both
        // sides alike, so the orientation does not change it.
        double factor = targetWidth / pixels.width();
        // A JPEG decodes directly at a half, quarter or eighth of its size; where one of those
        // is still about the target, it is taken as it is and the smoothing pass saved.
        for (const double direct : {0.125, 0.25, 0.5})
            if (format == "jpeg" && direct >= factor && direct <= factor * RescaleAbove) {
                factor = direct;
                break;
            }
        reader.setScaledSize(QSize(std::max(1, int(std::lround(stored.width() * factor))),
                                   std::max(1, int(std::lround(stored.height() * factor)))));
    }
    QImage image = reader.read();
    if (image.isNull())
        refuse(label);
    // The new file states the resolution it prints at: 2400 pixels over 8 inches (0.2032 m) gives
    // 11811 dots per metre, about 300 dpi. Y gets the same value because the aspect ratio is kept.
    const int dotsPerMeter = int(std::lround(image.width() / (picture.widthEmu / 914400.0 * 0.0254)));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    // Everything that is not PNG, BMP included, is stored as JPEG at JpegQuality. PNG is saved
    // with the default quality (-1).
    picture.extension = format == "png" ? "png" : "jpeg";
    picture.contentType = "image/" + picture.extension;
    QBuffer out(&picture.data);
    out.open(QIODevice::WriteOnly);
    if (!image.save(&out, picture.extension.c_str(), picture.extension == "jpeg" ? JpegQuality : -1))
        throw DocxError(DocxError::Kind::Picture,
                        QStringLiteral("Das Bild \"%1\" kann nicht verkleinert werden.").arg(label));
    return picture;
}

// wp:extent and a:ext both get the same cx and cy. validityProblems reports a docPr id used twice
// in the word/ parts, and an r:embed that is no relationship id of its part.
pugi::xml_node Picture::insertInline(pugi::xml_node paragraph, pugi::xml_node before,
                                     const std::string &relationshipId, long long widthEmu,
                                     long long heightEmu, unsigned docPrId, const QString &name)
{
    const std::string cx = std::to_string(widthEmu);
    const std::string cy = std::to_string(heightEmu);
    const std::string title = wml::toStd(name);
    pugi::xml_node run = wml::insertRun(paragraph, before, {});
    // Zero distances leave no extra space between the picture and the surrounding text.
    pugi::xml_node inline_ = run.append_child("w:drawing").append_child("wp:inline");
    for (const char *distance : {"distT", "distB", "distL", "distR"})
        inline_.append_attribute(distance) = "0";
    pugi::xml_node extent = inline_.append_child("wp:extent");
    extent.append_attribute("cx") = cx.c_str();
    extent.append_attribute("cy") = cy.c_str();
    pugi::xml_node effect = inline_.append_child("wp:effectExtent");
    for (const char *side : {"l", "t", "r", "b"})
        effect.append_attribute(side) = "0";
    pugi::xml_node docPr = inline_.append_child("wp:docPr");
    docPr.append_attribute("id") = docPrId;
    docPr.append_attribute("name") = title.c_str();
    pugi::xml_node locks = inline_.append_child("wp:cNvGraphicFramePr").append_child("a:graphicFrameLocks");
    // The a: and pic: prefixes are declared on the elements that use them. The r: and wp: prefixes
    // are not declared here, so they must come from the enclosing part.
    locks.append_attribute("xmlns:a") = wml::NsA;
    locks.append_attribute("noChangeAspect") = "1";
    pugi::xml_node graphic = inline_.append_child("a:graphic");
    graphic.append_attribute("xmlns:a") = wml::NsA;
    pugi::xml_node data = graphic.append_child("a:graphicData");
    data.append_attribute("uri") = wml::NsPic;
    pugi::xml_node pic = data.append_child("pic:pic");
    pic.append_attribute("xmlns:pic") = wml::NsPic;
    pugi::xml_node nv = pic.append_child("pic:nvPicPr");
    pugi::xml_node cNvPr = nv.append_child("pic:cNvPr");
    cNvPr.append_attribute("id") = "0";
    cNvPr.append_attribute("name") = title.c_str();
    nv.append_child("pic:cNvPicPr");
    pugi::xml_node fill = pic.append_child("pic:blipFill");
    fill.append_child("a:blip").append_attribute("r:embed") = relationshipId.c_str();
    // stretch with fillRect makes the image fill the whole frame given by the extents.
    fill.append_child("a:stretch").append_child("a:fillRect");
    pugi::xml_node spPr = pic.append_child("pic:spPr");
    pugi::xml_node xfrm = spPr.append_child("a:xfrm");
    pugi::xml_node off = xfrm.append_child("a:off");
    off.append_attribute("x") = "0";
    off.append_attribute("y") = "0";
    pugi::xml_node ext = xfrm.append_child("a:ext");
    ext.append_attribute("cx") = cx.c_str();
    ext.append_attribute("cy") = cy.c_str();
    pugi::xml_node geometry = spPr.append_child("a:prstGeom");
    geometry.append_attribute("prst") = "rect";
    geometry.append_child("a:avLst");
    return run;
}

} // namespace documents
