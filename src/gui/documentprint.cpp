/*
 * Prints a PDF or a picture file. printDocument loads a PDF to offer its page count, lets the user
 * pick a printer and page range, and hands the result to printOnto, which draws each page centred
 * and scaled to the printable area. PDF pages are rendered in horizontal bands of BandHeight
 * pixels and drawn one under another.
 */
#include "gui/documentprint.h"

#include "areas/documentfiles.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace gui {

namespace {

// Pages are rendered in bands, so a page at printer resolution never needs one huge image.
constexpr int BandHeight = 512;

// Scales size into area keeping its aspect ratio, never below 1x1, and centres it: a 595x842 page
// in a 1000x1000 area becomes 707x1000 at x offset 146.
QRect fitted(QSizeF size, const QRect &area)
{
    const QSize s = size.scaled(QSizeF(area.size()), Qt::KeepAspectRatio).toSize().expandedTo(QSize(1, 1));
    return QRect(area.x() + (area.width() - s.width()) / 2, area.y() + (area.height() - s.height()) / 2,
                 s.width(), s.height());
}

bool drawPdfPage(QPainter &painter, QPdfDocument &pdf, int page)
{
    const QRect target = fitted(pdf.pagePointSize(page), painter.viewport());
    // Each band renders only its slice of the full-size page through the clip rect: a
    // 1200-pixel-high target gives bands at 0, 512 and 1024, the last one 176 high.
    for (int y = 0; y < target.height(); y += BandHeight) {
        const QRect band(0, y, target.width(), std::min(BandHeight, target.height() - y));
        QPdfDocumentRenderOptions options;
        options.setScaledSize(target.size());
        options.setScaledClipRect(band);
        const QImage part = pdf.render(page, band.size(), options);
        // A band that fails to render stops the page and the whole job.
        if (part.isNull())
            return false;
        painter.drawImage(target.topLeft() + band.topLeft(), part);
    }
    return true;
}

} // namespace

bool printOnto(QPrinter &printer, const QString &path, int first, int last)
{
    using Kind = areas::documentfiles::Kind;
    const Kind kind = areas::documentfiles::kindOf(path);
    if (kind == Kind::Unreadable)
        return false;
    QPdfDocument pdf;
    QImage picture;
    if (kind == Kind::Pdf) {
        if (pdf.load(path) != QPdfDocument::Error::None || pdf.pageCount() < 1)
            return false;
        // A last of -1 or past the end becomes the last page, and first is clamped into 0..last;
        // first 5 and last 2 of a 3-page PDF print page 2 only.
        last = last < 0 ? pdf.pageCount() - 1 : std::min(last, pdf.pageCount() - 1);
        first = std::clamp(first, 0, last);
    } else {
        QImageReader reader(path);
        // Honours the orientation stored in the image file, so photos print upright.
        reader.setAutoTransform(true);
        picture = reader.read();
        if (picture.isNull())
            return false;
        first = last = 0;
    }
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    bool ok = true;
    // A failed new page or band ends the loop, yet painter.end still runs so the print job is
    // closed.
    for (int page = first; ok && page <= last; ++page) {
        if (page != first)
            ok = printer.newPage();
        if (ok && kind == Kind::Pdf)
            ok = drawPdfPage(painter, pdf, page);
        else if (ok)
            painter.drawImage(fitted(picture.size(), painter.viewport()), picture);
    }
    return painter.end() && ok;
}

bool printDocument(QWidget *parent, const QString &path)
{
    QPdfDocument pdf;
    const bool isPdf = areas::documentfiles::kindOf(path) == areas::documentfiles::Kind::Pdf;
    if (isPdf && pdf.load(path) != QPdfDocument::Error::None)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QFileInfo(path).fileName());
    QPrintDialog dialog(&printer, parent);
    if (isPdf)
        dialog.setMinMax(1, pdf.pageCount());
    if (dialog.exec() != QDialog::Accepted)
        return true;
    // The dialog counts pages from 1 and printOnto from 0; without a page range every page prints.
    const bool range = printer.printRange() == QPrinter::PageRange;
    return printOnto(printer, path, range ? printer.fromPage() - 1 : 0, range ? printer.toPage() - 1 : -1);
}

} // namespace gui
