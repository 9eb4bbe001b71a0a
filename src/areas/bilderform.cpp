/*
 * Manages the photo window: one Slot of panel, picture, description and two buttons per photo
 * slot, created in order from 1 and addressed by a 1-based number. The photos live in
 * inspection().photos at index n - 1; setPhoto and removePhoto change that entry and showSlot then
 * refreshes the slot's controls from it. Slot 1 also feeds the overview thumbnail and decides
 * whether the Fotos area counts as done.
 */
#include "areas/bilderform.h"

#include "areas/groesserform.h"
#include "areas/photos.h"

#include <QFileInfo>

namespace areas {

namespace {

// Picture names skip two numbers after 9: slot 9 is Image9 but slot 10 is Image12. Descriptions
// switch to a second series, so slot 10 is sEdit1.
QString pictureName(int n)
{
    return QStringLiteral("Image%1").arg(n <= 9 ? n : n + 2);
}

QString descriptionName(int n)
{
    return n <= 9 ? QStringLiteral("Edit%1").arg(n) : QStringLiteral("sEdit%1").arg(n - 9);
}

// Enlarge buttons: slot 1 is Button1, slots 2 to 9 are Button3 to Button10, and from slot 10 the
// even numbers 20, 22 and on; Button2 is left for the form's own closing button.
QString enlargeName(int n)
{
    if (n == 1)
        return QStringLiteral("Button1");
    return QStringLiteral("Button%1").arg(n <= 9 ? n + 1 : 2 * (n - 10) + 20);
}

// Remove buttons: slots 1 to 9 are Button11 to Button19, and from slot 10 the odd numbers 21, 23
// and on, interleaving with the enlarge buttons.
QString removeName(int n)
{
    return QStringLiteral("Button%1").arg(n <= 9 ? n + 10 : 2 * (n - 10) + 21);
}

QString panelCaption(int n)
{
    return n == 1 ? QStringLiteral("Foto 1  -  Lage der Anlage") : QStringLiteral("Foto %1").arg(n);
}

} // namespace

// Holds the controls of one photo slot; m_slots stores each by unique_ptr, so a Slot stays at its
// address when the vector grows.
struct TBilderForm::Slot {
    Slot(TBilderForm *form, int n)
        : panel(form, QStringLiteral("FotoPanel%1").arg(n), panelCaption(n))
        , picture(form, pictureName(n))
        , description(form, descriptionName(n),
                      n == 1 ? QStringLiteral("Lage der Anlage") : QStringLiteral("Beschreibung"))
        , enlarge(form, enlargeName(n), QStringLiteral("Vergrößern"))
        , remove(form, removeName(n), QStringLiteral("Entfernen"))
    {}
    core::Panel panel;
    core::Image picture;
    core::TextField description;
    core::Button enlarge;
    core::Button remove;
};

TBilderForm::TBilderForm(core::Ui &ui, inspection::Inspection &state, TGroesserForm &groesser,
                         std::function<void()> printPhotos)
    : inspection::InspectionForm(ui, state, QStringLiteral("TBilderForm"),
                                 QStringLiteral("Bilder Hinzufügen"))
    , m_groesser(groesser)
    , m_printPhotos(std::move(printPhotos))
{
    // Every slot is shown right away, so photos already in the inspection appear when the window
    // is built.
    for (int n = 1; n <= inspection::PhotoSlotCount; ++n) {
        auto &s = *m_slots.emplace_back(std::make_unique<Slot>(this, n));
        s.panel.setHint(QStringLiteral("Hier klicken um ein Bild hinzuzufügen..."));
        s.picture.setHint(QStringLiteral("Hier klicken um ein Bild hinzuzufügen..."));
        s.enlarge.setHint(QStringLiteral("Zum vergrößern klicken Sie hier"));
        s.remove.setHint(QStringLiteral("Foto entfernen"));
        s.picture.onClick = [this, n] { pictureClick(n); };
        s.enlarge.onClick = [this, n] { enlargeClick(n); };
        s.remove.onClick = [this, n] { removeClick(n); };
        showSlot(n);
    }
    sButton1.setEnabled(false);
    Button2.onClick = [this] { Button2Click(); };
    sButton1.onClick = [this] { sButton1Click(); };
}

TBilderForm::~TBilderForm() = default;

// Four-digit zero-padded name: slot 3 gives "0003.jpg".
QString TBilderForm::slotFileName(int n)
{
    return QStringLiteral("%1.jpg").arg(n, 4, 10, QChar(u'0'));
}

// n is 1-based and mapped to index n - 1; the assert checks the range only in debug builds.
TBilderForm::Slot &TBilderForm::slot(int n) const
{
    Q_ASSERT(n >= 1 && n <= inspection::PhotoSlotCount);
    return *m_slots[static_cast<std::size_t>(n - 1)];
}

core::Panel &TBilderForm::panel(int n) const
{
    return slot(n).panel;
}

core::Image &TBilderForm::picture(int n) const
{
    return slot(n).picture;
}

core::TextField &TBilderForm::description(int n) const
{
    return slot(n).description;
}

core::Button &TBilderForm::enlargeButton(int n) const
{
    return slot(n).enlarge;
}

core::Button &TBilderForm::removeButton(int n) const
{
    return slot(n).remove;
}

void TBilderForm::pictureClick(int n)
{
    // A cancelled dialog changes nothing: only a photo really loaded fills the slot.
    const QString path = ui().openFileName({}, OpenPictureDialog1.filter, m_lastFolder);
    if (path.isEmpty())
        return;
    // The chosen file's folder is remembered and passed to the next open dialog.
    m_lastFolder = QFileInfo(path).absolutePath();
    loadPhoto(n, path);
}

void TBilderForm::removeClick(int n)
{
    removePhoto(n);
}

// Does nothing for an empty slot; only filled photos are shown enlarged.
void TBilderForm::enlargeClick(int n)
{
    const inspection::PhotoSlot &photo = inspection().photos[static_cast<std::size_t>(n - 1)];
    if (photo.isFilled())
        m_groesser.showPhoto(photo);
}

// The Fotos area counts as done only when slot 1 holds a photo; the window closes either way.
void TBilderForm::Button2Click()
{
    if (inspection().photos[0].isFilled())
        inspection().overview.setDone(inspection::Overview::Area::Fotos);
    close();
}

void TBilderForm::sButton1Click()
{
    m_printPhotos();
}

// Both overloads read the photo, warn with the reader's error text and return false on failure,
// and otherwise store it via setPhoto; this one reads a file path, the other bytes with a name.
bool TBilderForm::loadPhoto(int n, const QString &path)
{
    photos::ReadResult read = photos::readPhotoFile(path);
    if (!read.ok()) {
        ui().message(read.error, {}, core::MessageKind::Warning);
        return false;
    }
    setPhoto(n, std::move(read.photo));
    return true;
}

bool TBilderForm::loadPhoto(int n, const QByteArray &bytes, const QString &name)
{
    photos::ReadResult read = photos::readPhoto(bytes, name);
    if (!read.ok()) {
        ui().message(read.error, {}, core::MessageKind::Warning);
        return false;
    }
    setPhoto(n, std::move(read.photo));
    return true;
}

// The stored FotoName is always replaced by the slot's own file name, whatever the source was
// called.
void TBilderForm::setPhoto(int n, inspection::PhotoSlot photo)
{
    photo.FotoName = slotFileName(n);
    inspection().photos[static_cast<std::size_t>(n - 1)] = std::move(photo);
    showSlot(n);
}

// Resets the entry to a default PhotoSlot before refreshing the controls.
void TBilderForm::removePhoto(int n)
{
    inspection().photos[static_cast<std::size_t>(n - 1)] = inspection::PhotoSlot{};
    showSlot(n);
}

// Enlarge and remove are enabled only for a filled slot; slot 1 also mirrors its images into the
// overview thumbnail.
void TBilderForm::showSlot(int n)
{
    const inspection::PhotoSlot &photo = inspection().photos[static_cast<std::size_t>(n - 1)];
    Slot &s = slot(n);
    s.picture.setImage(photo.preview, photo.fullSize);
    s.enlarge.setEnabled(photo.isFilled());
    s.remove.setEnabled(photo.isFilled());
    if (n == 1)
        inspection().overview.setThumbnail(photo.preview, photo.fullSize);
}

} // namespace areas
