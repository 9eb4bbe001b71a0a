/*
 * Shows the document named by a control's path as a PDF, a picture or a message, switching among
 * three pages of a stacked widget. The constructor builds the toolbar and the stack and wires the
 * buttons to goToPage, zoomBy and fitToWidth. It then makes itself the control's observer, so each
 * change of the control reruns load, and loads the current path. In each branch of load the work
 * ends in updatePageLabel, which enables the buttons according to the current page. m_widthMode is
 * shared state: fitToWidth sets it, zoomBy clears it, and the event filter refits a picture on
 * resize only while it is set.
 */
#include "gui/views/documentviewer.h"

#include "areas/documentfiles.h"

#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QPdfView>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace gui {

namespace {

// Pictures are decoded no larger than this; a plan drawing scanned at a high resolution
// would otherwise need hundreds of megabytes.
constexpr int PictureBound = 4096;
// Lower bound for the PDF zoom factor and the picture scale; zoomBy and fitToWidth clamp both to
// this range.
constexpr double MinZoom = 0.1;
constexpr double MaxZoom = 8.0;

// The returned text is appended after the first "cannot be shown" line. Both password errors share
// one text, and any other value falls to the default. That includes None, which load passes when a
// PDF opens but has no pages.
QString pdfError(QPdfDocument::Error error)
{
    switch (error) {
    case QPdfDocument::Error::FileNotFound: return QStringLiteral("Die Datei ist nicht vorhanden.");
    case QPdfDocument::Error::IncorrectPassword:
    case QPdfDocument::Error::UnsupportedSecurityScheme:
        return QStringLiteral("Das PDF-Dokument ist mit einem Kennwort geschützt.");
    case QPdfDocument::Error::InvalidFileFormat:
        return QStringLiteral("Das PDF-Dokument ist beschädigt oder unvollständig.");
    default: return QStringLiteral("Das PDF-Dokument kann nicht gelesen werden.");
    }
}

// Builds a flat, auto-raised button whose tooltip carries the longer hint.
QToolButton *toolButton(const QString &text, const QString &hint, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setText(text);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    return button;
}

} // namespace

DocumentViewer::DocumentViewer(core::DocumentView &control, const QString &emptyText, QWidget *parent)
    : QWidget(parent)
    , m_control(control)
    , m_emptyText(emptyText)
    , m_toolbar(new QHBoxLayout)
    , m_stack(new QStackedWidget(this))
    , m_message(new QLabel(this))
    , m_pdf(new QPdfDocument(this))
    , m_pdfView(new QPdfView(this))
    , m_pictureArea(new QScrollArea(this))
    , m_picture(new QLabel(this))
    , m_pageLabel(new QLabel(this))
    , m_previous(toolButton(QStringLiteral("◀"), QStringLiteral("Vorherige Seite"), this))
    , m_next(toolButton(QStringLiteral("▶"), QStringLiteral("Nächste Seite"), this))
    , m_zoomIn(toolButton(QStringLiteral("+"), QStringLiteral("Vergrößern"), this))
    , m_zoomOut(toolButton(QStringLiteral("−"), QStringLiteral("Verkleinern"), this))
    , m_width(toolButton(QStringLiteral("Seitenbreite"), QStringLiteral("Auf Seitenbreite zoomen"), this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_toolbar->addWidget(m_previous);
    m_toolbar->addWidget(m_pageLabel);
    m_toolbar->addWidget(m_next);
    m_toolbar->addSpacing(16);
    m_toolbar->addWidget(m_zoomOut);
    m_toolbar->addWidget(m_zoomIn);
    m_toolbar->addWidget(m_width);
    m_toolbar->addStretch(1);
    layout->addLayout(m_toolbar);
    layout->addWidget(m_stack, 1);

    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setMargin(24);
    m_pdfView->setDocument(m_pdf);
    m_pdfView->setPageMode(QPdfView::PageMode::MultiPage);
    m_pdfView->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    m_picture->setAlignment(Qt::AlignCenter);
    m_pictureArea->setWidget(m_picture);
    m_pictureArea->setAlignment(Qt::AlignCenter);
    m_pictureArea->setWidgetResizable(false);
    // Lets resizes of the scroll area reach eventFilter, which refits the picture while width mode
    // is on.
    m_pictureArea->installEventFilter(this);
    m_stack->addWidget(m_message);
    m_stack->addWidget(m_pdfView);
    m_stack->addWidget(m_pictureArea);

    // The neighbouring page is asked for unclamped and goToPage clamps it. For example, Previous
    // on page 0 asks for -1, which is clamped to 0.
    connect(m_previous, &QToolButton::clicked, this,
            [this] { goToPage(m_pdfView->pageNavigator()->currentPage() - 1); });
    connect(m_next, &QToolButton::clicked, this,
            [this] { goToPage(m_pdfView->pageNavigator()->currentPage() + 1); });
    connect(m_zoomIn, &QToolButton::clicked, this, [this] { zoomBy(1.25); });
    connect(m_zoomOut, &QToolButton::clicked, this, [this] { zoomBy(0.8); });
    connect(m_width, &QToolButton::clicked, this, [this] { fitToWidth(); });
    // The label is refreshed both on page changes of the navigator and on every scroll of the
    // view.
    connect(m_pdfView->pageNavigator(), &QPdfPageNavigator::currentPageChanged, this,
            [this] { updatePageLabel(); });
    connect(m_pdfView->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { updatePageLabel(); });

    // The observer may be called after this widget is gone; the QPointer is then null and the call
    // does nothing.
    QPointer<DocumentViewer> guard(this);
    control.setObserver([guard] {
        if (guard)
            guard->load(guard->m_control.path());
    });
    // Clears the observer when the viewer is destroyed. The control is captured by reference, so
    // it must outlive this viewer.
    connect(this, &QObject::destroyed, [&control] { control.setObserver(nullptr); });
    load(control.path());
}

// Empty whenever a PDF or a picture is on show.
QString DocumentViewer::message() const
{
    return m_stack->currentWidget() == m_message ? m_message->text() : QString();
}

// A picture counts as one page and a message as none. updatePageLabel relies on that zero to
// disable the zoom buttons.
int DocumentViewer::pageCount() const
{
    if (m_stack->currentWidget() == m_pdfView)
        return m_pdf->pageCount();
    return m_stack->currentWidget() == m_pictureArea ? 1 : 0;
}

// The old PDF and image are dropped first, so a failed load leaves nothing of the previous
// document behind. A null m_image is also what zoomBy and fitToWidth test for pictures.
void DocumentViewer::load(const QString &path)
{
    m_pdf->close();
    m_image = {};
    m_picture->clear();
    if (path.isEmpty())
        return showMessage(m_emptyText);
    const QString cannot =
        QStringLiteral("Das Dokument \"%1\" kann nicht angezeigt werden.\n").arg(QFileInfo(path).fileName());
    // isFile is false both for a missing path and for a directory.
    if (!QFileInfo(path).isFile())
        return showMessage(cannot + QStringLiteral("Die Datei ist nicht vorhanden:\n") + path);
    switch (areas::documentfiles::kindOf(path)) {
    case areas::documentfiles::Kind::Pdf: {
        const QPdfDocument::Error error = m_pdf->load(path);
        // A PDF that loads without error but has no pages is also refused, and gets the default
        // text of pdfError.
        if (error != QPdfDocument::Error::None || m_pdf->pageCount() < 1)
            return showMessage(cannot + pdfError(error));
        // The PDF page must be current before goToPage, which does nothing on any other page.
        m_stack->setCurrentWidget(m_pdfView);
        fitToWidth();
        goToPage(0);
        break;
    }
    case areas::documentfiles::Kind::Picture: {
        QImageReader reader(path);
        // Applies the orientation stored in the file while reading.
        reader.setAutoTransform(true);
        const QSize size = reader.size();
        // Oversized pictures are decoded already scaled. For example, 8000×6000 is read as
        // 4096×3072; a size the reader cannot report is never larger than the bound and is read as
        // is.
        if (size.width() > PictureBound || size.height() > PictureBound)
            reader.setScaledSize(size.scaled(PictureBound, PictureBound, Qt::KeepAspectRatio));
        m_image = reader.read();
        if (m_image.isNull())
            return showMessage(cannot + QStringLiteral("Das Bild ist beschädigt oder zu groß."));
        m_stack->setCurrentWidget(m_pictureArea);
        fitToWidth();
        break;
    }
    case areas::documentfiles::Kind::Unreadable:
        return showMessage(cannot + QStringLiteral("Die Datei ist weder ein PDF-Dokument noch ein Bild."));
    }
    updatePageLabel();
}

void DocumentViewer::showMessage(const QString &text)
{
    m_message->setText(text);
    m_stack->setCurrentWidget(m_message);
    updatePageLabel();
}

// Only acts on a PDF. load guarantees at least one page, so the clamp range is never empty; the
// jump keeps the current zoom.
void DocumentViewer::goToPage(int page)
{
    if (m_stack->currentWidget() != m_pdfView)
        return;
    page = std::clamp(page, 0, m_pdf->pageCount() - 1);
    m_pdfView->pageNavigator()->jump(page, {}, m_pdfView->pageNavigator()->currentZoom());
    updatePageLabel();
}

// Clears width mode, so later resizes no longer refit the view.
void DocumentViewer::zoomBy(double factor)
{
    m_widthMode = false;
    if (m_stack->currentWidget() == m_pdfView) {
        // In zoom-to-width mode the view's factor is not the one it shows; start from what is shown.
        const int page = std::max(0, m_pdfView->pageNavigator()->currentPage());
        // Converts the page width from points to screen pixels. For example, 595 pt at 96 dpi is
        // about 793 px. A 1000 px viewport with margins of 6 on each side then shows about 988/793
        // ≈ 1.25, and zooming in sets about 1.56.
        const double pageWidth = m_pdf->pagePointSize(page).width() * logicalDpiX() / 72.0;
        const QMargins margins = m_pdfView->documentMargins();
        const double shown =
            m_pdfView->zoomMode() == QPdfView::ZoomMode::Custom
                ? m_pdfView->zoomFactor()
                : (m_pdfView->viewport()->width() - margins.left() - margins.right()) / pageWidth;
        m_pdfView->setZoomMode(QPdfView::ZoomMode::Custom);
        m_pdfView->setZoomFactor(std::clamp(shown * factor, MinZoom, MaxZoom));
    } else if (!m_image.isNull()) {
        m_zoom = std::clamp(m_zoom * factor, MinZoom, MaxZoom);
        showPicture();
    }
}

// Width mode is set even when only a message is shown; the mode is kept until zoomBy clears it.
void DocumentViewer::fitToWidth()
{
    m_widthMode = true;
    if (m_stack->currentWidget() == m_pdfView) {
        m_pdfView->setZoomMode(QPdfView::ZoomMode::FitToWidth);
    } else if (!m_image.isNull()) {
        // Room for a scroll bar is kept, so that its appearing does not change the fit.
        const int room = m_pictureArea->contentsRect().width() -
                         m_pictureArea->verticalScrollBar()->sizeHint().width() - 2;
        m_zoom = std::clamp(static_cast<double>(room) / m_image.width(), MinZoom, MaxZoom);
        showPicture();
    }
}

void DocumentViewer::showPicture()
{
    // Scales the image to device pixels and tags the pixmap with the ratio, so it appears at the
    // logical size at full screen sharpness. For example, a 2000×1000 picture at zoom 0.1 with
    // ratio 2 becomes a 400×200 pixmap shown at 200×100.
    const qreal ratio = devicePixelRatioF();
    // The size is kept at least 1×1, so a tiny image at minimum zoom still yields a pixmap.
    const QSize size = (QSizeF(m_image.size()) * m_zoom).toSize().expandedTo(QSize(1, 1));
    QPixmap pixmap =
        QPixmap::fromImage(m_image.scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    pixmap.setDevicePixelRatio(ratio);
    m_picture->setPixmap(pixmap);
    // The scroll area does not resize its widget itself, so the label is sized here and the scroll
    // bars follow it.
    m_picture->resize(size);
}

// Only pictures are refitted here; a PDF in width mode is fitted by the view's own FitToWidth
// mode. The event is passed on, so the scroll area still handles the resize.
bool DocumentViewer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_pictureArea && event->type() == QEvent::Resize && m_widthMode && !m_image.isNull())
        fitToWidth();
    return QWidget::eventFilter(watched, event);
}

void DocumentViewer::updatePageLabel()
{
    const bool pdf = m_stack->currentWidget() == m_pdfView;
    const int count = pageCount();
    // For a picture, current equals count (1), which gives "Seite 1 von 1" with both page buttons
    // off. The max keeps a currentPage of -1 from showing page 0.
    const int current = pdf ? m_pdfView->pageNavigator()->currentPage() + 1 : count;
    m_pageLabel->setText(count ? QStringLiteral("Seite %1 von %2").arg(std::max(current, 1)).arg(count)
                               : QString());
    m_previous->setEnabled(pdf && current > 1);
    m_next->setEnabled(pdf && current < count);
    for (QToolButton *b : {m_zoomIn, m_zoomOut, m_width})
        b->setEnabled(count > 0);
}

// Asks for 1000×720, bounded to 85% of the available screen. For example, 1280×800 gives 1088×680
// and so 1000×680. Without any screen, 1000×700 bounds it.
QSize DocumentViewer::sizeHint() const
{
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableSize() * 0.85 : QSize(1000, 700);
    return QSize(1000, 720).boundedTo(room);
}

} // namespace gui
