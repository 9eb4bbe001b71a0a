#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <pugixml.hpp>

#include <string>

namespace documents {

// A JPEG or PNG file read for embedding, with its natural size in EMU (English
// Metric Units, 914400 per inch) taken from its resolution, 96 dpi when it has none.
struct PictureFile {
    QByteArray data;
    std::string extension; // "jpeg" or "png"
    std::string contentType;
    long long widthEmu = 0;
    long long heightEmu = 0;

    // Throws DocxError(Picture) naming the file when it is unreadable or neither JPEG nor PNG.
    static PictureFile read(const QString &path);
};

// An inline DrawingML picture (w:drawing/wp:inline) in a run.
class Picture {
public:
    static constexpr long long EmuPerMm = 36000;
    static constexpr long long EmuPerTwip = 635;

    // Inserts a run with the picture into `paragraph` before `before` (at the
    // paragraph's end when null) and returns the run.
    static pugi::xml_node insertInline(pugi::xml_node paragraph, pugi::xml_node before, const std::string &relationshipId,
                                       long long widthEmu, long long heightEmu, unsigned docPrId, const QString &name);
};

} // namespace documents
