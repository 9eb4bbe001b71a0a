#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>

namespace inspection {

// One photo slot of the photo window. The photo is kept as the bytes of the file
// it came from plus a preview decoded at screen size, never as a full-size bitmap:
// twenty phone photos would otherwise cost gigabytes. Filled exactly when FotoName is set.
struct PhotoSlot {
    QString FotoName;  // "0001.jpg" .. "0020.jpg" while filled, empty otherwise
    QByteArray bytes;  // the photo file's original bytes
    QByteArray format; // what the bytes are, by content: "jpeg", "png" or "bmp"
    QImage preview;    // decoded at screen size, orientation applied
    QSize fullSize;    // pixel size of the whole photo, orientation applied
    QByteArray print;  // the print copy as a JPEG file, made with the preview

    bool isFilled() const { return !FotoName.isEmpty(); }
};

inline constexpr int PhotoSlotCount = 20;
using PhotoSlots = std::array<PhotoSlot, PhotoSlotCount>;

// The attached documents of the protocol and drainage-plan windows, as full paths
// (empty when nothing is attached).
struct DocumentReferences {
    // Groups by the context number of the protocol window, 1..5:
    // compact unit / joint test, sludge trap, separator, sampling shaft, outflow pipes.
    static constexpr int GroupCount = 5;
    static constexpr int RowsPerGroup = 4;
    std::array<std::array<QString, RowsPerGroup>, GroupCount> Pruefprotokoll;
    std::array<QString, 10> Zulaufleitung; // inflow pipes 1..10
    QString Entwaesserungsplan;
    int context = 0; // set by the opening button of the tightness window
};

} // namespace inspection
