/*
 * Drives the document viewer, printing and photo drop against the app's own models. The fixture
 * builds a fresh App on a ScriptedUi and a temporary folder, and each test writes its inputs
 * there: generated PDFs, broken bytes, images. A DocumentViewer follows the path of the PDF
 * window's DocumentView and reports either a page count or a message. printOnto renders a file
 * onto a QPrinter, and a drop on a photo tile passes through the Bilder form into the inspection's
 * photo list.
 */
#include "app/app.h"
#include "areas/bilderform.h"
#include "areas/pdfanzeigeform.h"
#include "areas/photos.h"
#include "core/scriptedui.h"
#include "gui/documentprint.h"
#include "gui/formview.h"
#include "gui/views/documentviewer.h"
#include "qtapp.h"

#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// A PDF with `pages` pages, each with a black bar across it.
QString writePdf(const QString &path, int pages)
{
    QPdfWriter writer(path);
    // At 72 dpi one device unit is one point, so the bar's rectangle is given in page points.
    writer.setResolution(72);
    QPainter painter(&writer);
    for (int p = 0; p < pages; ++p) {
        // The writer already starts with a first page, so newPage is called only from the second
        // page on; calling it on the first pass would leave an empty leading page.
        if (p > 0)
            writer.newPage();
        painter.fillRect(QRect(50, 100, 400, 80), Qt::black);
    }
    return path;
}

QString writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
}

class DocumentViews : public ::testing::Test {
protected:
    DocumentViews() { application(); }
    QTemporaryDir dir;
    core::ScriptedUi ui;
    app::App app{ui};
    // The tests change only this view's path and read how the viewer reacts.
    core::DocumentView &view = app.pdfAnzeige().WebBrowser1;
};

TEST_F(DocumentViews, ShowsPagesOrSaysWhyNot)
{
    const QString pdf = writePdf(dir.filePath(QStringLiteral("drei.pdf")), 3);
    // "leer" is the message shown while the view has no path yet.
    gui::DocumentViewer viewer(view, QStringLiteral("leer"), nullptr);
    EXPECT_EQ(viewer.message(), QStringLiteral("leer"));

    view.setPath(pdf);
    EXPECT_EQ(viewer.pageCount(), 3);
    EXPECT_TRUE(viewer.message().isEmpty());

    // A file that begins like a PDF but has no body gives zero pages and a message naming the
    // file.
    view.setPath(writeBytes(dir.filePath(QStringLiteral("kaputt.pdf")), "%PDF-1.4\nnothing else"));
    EXPECT_EQ(viewer.pageCount(), 0);
    EXPECT_TRUE(
        viewer.message().startsWith(QStringLiteral("Das Dokument \"kaputt.pdf\" kann nicht angezeigt")));

    view.setPath(dir.filePath(QStringLiteral("fehlt.png")));
    EXPECT_TRUE(viewer.message().contains(QStringLiteral("nicht vorhanden")));

    // A plain image counts as a single page.
    QImage plan(300, 200, QImage::Format_RGB32);
    plan.fill(Qt::blue);
    ASSERT_TRUE(plan.save(dir.filePath(QStringLiteral("plan.png"))));
    view.setPath(dir.filePath(QStringLiteral("plan.png")));
    EXPECT_EQ(viewer.pageCount(), 1);
}

TEST_F(DocumentViews, PrintsEveryPageAtPrinterResolution)
{
    const QString pdf = writePdf(dir.filePath(QStringLiteral("drei.pdf")), 3);
    const QString out = dir.filePath(QStringLiteral("gedruckt.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(out);

    ASSERT_TRUE(gui::printOnto(printer, pdf));

    QPdfDocument printed;
    ASSERT_EQ(printed.load(out), QPdfDocument::Error::None);
    ASSERT_EQ(printed.pageCount(), 3);
    // The bar of the last page arrived: the middle of its upper part is dark.
    const QImage page = printed.render(2, QSize(300, 424));
    bool dark = false;
    for (int y = 0; y < page.height() / 3 && !dark; ++y)
        dark = qGray(page.pixel(page.width() / 2, y)) < 64;
    EXPECT_TRUE(dark);

    QPrinter nothing(QPrinter::HighResolution);
    nothing.setOutputFormat(QPrinter::PdfFormat);
    nothing.setOutputFileName(dir.filePath(QStringLiteral("nichts.pdf")));
    // A text file cannot be printed, so printOnto returns false.
    EXPECT_FALSE(gui::printOnto(nothing, writeBytes(dir.filePath(QStringLiteral("a.txt")), "text")));
}

TEST_F(DocumentViews, PhotoDroppedOnASlotLoadsIntoIt)
{
    QImage photo(64, 48, QImage::Format_RGB32);
    photo.fill(Qt::red);
    const QString path = dir.filePath(QStringLiteral("vom Dateimanager.jpg"));
    ASSERT_TRUE(photo.save(path));
    gui::FormDialog dialog(app.bilder());
    QGroupBox *tile = nullptr;
    // The tile is found by its group-box title; "Foto 3" is the third slot, which is index 2 in
    // photos.
    for (QGroupBox *box : dialog.findChildren<QGroupBox *>()) {
        if (box->title() == QStringLiteral("Foto 3"))
            tile = box;
    }
    ASSERT_NE(tile, nullptr);

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // The drag-enter must be accepted before a drop counts, so both events are sent in that order.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tile, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(tile, &drop);

    // The dropped file is stored under a name numbered by the slot, 0003.jpg, not under its
    // original name, and the slot's caption shows the image size, 64x48.
    EXPECT_EQ(app.inspection().photos[2].FotoName, QStringLiteral("0003.jpg"));
    EXPECT_EQ(app.bilder().picture(3).text(), QStringLiteral("64x48"));
}

} // namespace
