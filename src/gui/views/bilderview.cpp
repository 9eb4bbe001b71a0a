/*
 * Lays out two forms: TBilderForm as a scrolled grid of photo tiles, one per slot from 1 to
 * inspection::PhotoSlotCount, and TGroesserForm as a single enlarged photo. A PhotoTile shows the
 * slot's picture, description and two buttons, and hands a single dropped local file to the form's
 * loadPhoto. groesser decodes the photo for about 90 % of the screen. Enlargement rescales that
 * image on each resize and reports clicks to the form.
 */
#include "app/app.h"
#include "areas/bilderform.h"
#include "areas/groesserform.h"
#include "areas/photos.h"
#include "gui/binder.h"
#include "gui/formview.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QScreen>
#include <QVBoxLayout>

namespace gui {

namespace {

constexpr int Columns = 4;
// Four tiles side by side fit a screen 1024 pixels wide.
constexpr QSize Thumbnail(208, 156);

// One photo slot: a picture file dropped from the file manager loads into it.
class PhotoTile : public QGroupBox {
public:
    // n is the slot number, counted from 1, and selects every per-slot member of the form. The
    // tile keeps a reference to the form, so the form must outlive it.
    PhotoTile(areas::TBilderForm &form, int n, QWidget *parent)
        : QGroupBox(form.panel(n).caption(), parent)
        , m_form(form)
        , m_n(n)
    {
        setAcceptDrops(true);
        setToolTip(form.panel(n).hint());
        auto *layout = new QVBoxLayout(this);
        QWidget *picture = makeWidget(form.picture(n), this);
        picture->setFixedSize(Thumbnail);
        layout->addWidget(picture, 0, Qt::AlignHCenter);
        layout->addWidget(makeWidget(form.description(n), this));
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(makeWidget(form.enlargeButton(n), this));
        buttons->addWidget(makeWidget(form.removeButton(n), this));
        layout->addLayout(buttons);
    }

protected:
    void dragEnterEvent(QDragEnterEvent *event) override
    {
        // Only a drag carrying exactly one local file is accepted; any other drag is refused.
        if (!droppedFile(event->mimeData()).isEmpty())
            event->acceptProposedAction();
    }
    void dropEvent(QDropEvent *event) override
    {
        // Checked again on drop, since the drop event's own data is what gets loaded.
        const QString path = droppedFile(event->mimeData());
        if (path.isEmpty())
            return;
        event->acceptProposedAction();
        m_form.loadPhoto(m_n, path);
    }

private:
    static QString droppedFile(const QMimeData *data)
    {
        if (!data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
            return {};
        return data->urls().front().toLocalFile();
    }

    areas::TBilderForm &m_form;
    int m_n;
};

void bilder(areas::TBilderForm &f, QWidget *host)
{
    auto *layout = new QVBoxLayout(host);
    layout->addWidget(headingLabel(f.TitelPanel.caption(), host));
    auto *hint =
        new QLabel(QStringLiteral("Klicken Sie auf ein Feld, um ein Foto auszuwählen, oder ziehen Sie "
                                  "eine Bilddatei (JPG, PNG, BMP) aus dem Dateimanager darauf."),
                   host);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    auto *inner = new QWidget(host);
    auto *grid = new QGridLayout(inner);
    // Slot n goes to row (n - 1) / 4 and column (n - 1) % 4; slot 6, for example, lands at row 1,
    // column 1.
    for (int n = 1; n <= inspection::PhotoSlotCount; ++n)
        grid->addWidget(new PhotoTile(f, n, inner), (n - 1) / Columns, (n - 1) % Columns);
    addScrolled(layout, inner, host);
    addButtonRow(layout, {&f.sButton1, &f.Button2}, host);
}

// The enlargement: the photo decoded anew at the size of the screen; a click closes it.
class Enlargement : public QLabel {
public:
    Enlargement(areas::TGroesserForm &form, const QImage &picture, QWidget *parent)
        : QLabel(parent)
        , m_form(form)
        , m_picture(picture)
    {
        setAlignment(Qt::AlignCenter);
        // The Ignored size policy lets the window shrink below the pixmap, which resizeEvent then
        // refits.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        setToolTip(form.groesser.hint());
        setCursor(Qt::PointingHandCursor);
        setMinimumSize(320, 240);
    }
    QSize sizeHint() const override
    {
        // The picture's size in device-independent pixels, never smaller than 320 × 240.
        return (m_picture.size() / devicePixelRatioF()).expandedTo(minimumSize());
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        if (m_picture.isNull())
            return;
        // Always scaled from the kept original, so shrinking and then enlarging loses no detail.
        // At a ratio of 2, a 600 × 400 label gets an image fitting 1200 × 800, shown at 600 × 400.
        QPixmap pixmap = QPixmap::fromImage(
            m_picture.scaled(size() * devicePixelRatioF(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        pixmap.setDevicePixelRatio(devicePixelRatioF());
        setPixmap(pixmap);
    }
    void mousePressEvent(QMouseEvent *) override { m_form.groesser.userClick(); }

private:
    areas::TGroesserForm &m_form;
    QImage m_picture;
};

void groesser(areas::TGroesserForm &f, QWidget *host)
{
    // Falls back to the primary screen, and to 1200 × 800 when no screen is known at all.
    const QScreen *screen = host->screen() ? host->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableSize() * 0.9 : QSize(1200, 800);
    // The photo is decoded at the target size times the pixel ratio. If that yields no image, the
    // image already held by f.groesser is shown instead.
    QImage picture = areas::photos::decodeScaled(f.photoBytes(), room * host->devicePixelRatioF());
    if (picture.isNull())
        picture = f.groesser.image();
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new Enlargement(f, picture, host));
}

} // namespace

void registerBilderViews()
{
    registerLayout<areas::TBilderForm>(bilder);
    registerLayout<areas::TGroesserForm>(groesser);
}

const LayoutsAtStart atStart(registerBilderViews);

} // namespace gui
