#pragma once

#include <QByteArray>
#include <QString>

#include <pugixml.hpp>

#include <string>

namespace documents {

// A width and height in EMU (English Metric Units, 914400 per inch).
struct SizeEmu {
    long long width = 0;
    long long height = 0;
};

// A JPEG or PNG prepared for embedding: the bytes to store and the size it prints at.
struct PictureFile {
    static constexpr double TargetDpi = 300;
    static constexpr int JpegQuality = 85; // no visible loss in print, a tenth of a phone photo's bytes

    QByteArray data;
    std::string extension; // "jpeg" or "png"
    std::string contentType;
    long long widthEmu = 0;
    long long heightEmu = 0;

    // Checks the picture and prepares it to print inside `box`: its natural size (from its
    // resolution, 96 dpi without one) shrunk to fit with the aspect kept, never enlarged; the
    // EXIF orientation applied; stored at about TargetDpi of the printed size. A picture that
    // needs neither turning nor shrinking keeps its bytes and is checked from its header and
    // end marker only. A BMP is stored as JPEG. Throws DocxError(Picture) naming `label` when
    // the bytes are no complete JPEG, PNG or BMP, or claim a size no camera makes.
    static PictureFile fit(const QByteArray &bytes, const QString &label, SizeEmu box);
    // Reads the file and fits it into `box`; an unreadable file throws DocxError(Picture) too.
    static PictureFile read(const QString &path, SizeEmu box = {NoLimit, NoLimit});

    static constexpr long long NoLimit = 1LL << 40;
};

// An inline DrawingML picture (w:drawing/wp:inline) in a run.
class Picture {
public:
    static constexpr long long EmuPerMm = 36000;
    static constexpr long long EmuPerTwip = 635;

    // Inserts a run with the picture into `paragraph` before `before` (at the
    // paragraph's end when null) and returns the run.
    static pugi::xml_node insertInline(pugi::xml_node paragraph, pugi::xml_node before,
                                       const std::string &relationshipId, long long widthEmu,
                                       long long heightEmu, unsigned docPrId, const QString &name);
};

} // namespace documents
