#pragma once

#include "inspection/attachments.h"
#include "inspection/inspectionform.h"

#include <QByteArray>

#include <memory>
#include <vector>

namespace areas {

// The photo window: twenty photo slots, each with its picture, description and
// enlarge and remove buttons. The photos themselves are the program-wide photo
// slots (inspection::Inspection::photos); this window is the only one that changes them, so the
// pictures shown here and in the main window always match the slots.
class TGroesserForm;

class TBilderForm : public inspection::InspectionForm {
public:
    // `printPhotos` makes the photo documentation of the project.
    TBilderForm(core::Ui &ui, inspection::Inspection &state, TGroesserForm &groesser,
                std::function<void()> printPhotos);
    ~TBilderForm() override;

    // "0001.jpg" .. "0020.jpg": the slot file name of slot n (1..20).
    static QString slotFileName(int n);

    core::Panel TitelPanel{this, QStringLiteral("TitelPanel"), QStringLiteral("Fotos hinzufügen / ansehen")};
    core::Button Button2{this, QStringLiteral("Button2"), QStringLiteral("Fertig")};
    core::Button sButton1{this, QStringLiteral("sButton1"), QStringLiteral("Fotodokumentation erzeugen")};

    struct FileDialog {
        QString filter;
    };
    // One dialog for all slots; it opens where the last photo was chosen.
    const FileDialog OpenPictureDialog1{
        QStringLiteral("JPG-, PNG- und BMP-Dateien|*.jpg;*.jpeg;*.png;*.bmp;*.JPG;*.JPEG;*.PNG;*.BMP")};

    // The controls of slot n (1..20): Image1..Image9 / Image12..Image22, Edit1..Edit9 /
    // sEdit1..sEdit11, enlarge Button1, Button3..Button10 / Button20..Button40 (even),
    // remove Button11..Button19 / Button21..Button41 (odd), and the slot's panel FotoPanel1..20.
    core::Panel &panel(int n) const;
    core::Image &picture(int n) const;
    core::TextField &description(int n) const;
    core::Button &enlargeButton(int n) const;
    core::Button &removeButton(int n) const;

    // Handlers of the slot families: a click on the picture loads a photo chosen in the
    // file dialog; remove empties the slot; enlarge shows the photo in TGroesserForm.
    void pictureClick(int n);
    void removeClick(int n);
    void enlargeClick(int n);
    // "Fertig": marks the area done in the main window when photo 1 exists, closes.
    void Button2Click();
    void sButton1Click();

    // Loads the picture file at `path` into slot n without a dialog. On failure a German
    // message names the file and the slot stays as it was. Photo 1 also goes to the main window.
    bool loadPhoto(int n, const QString &path);
    // The same for a photo's bytes; `name` names them in the message.
    bool loadPhoto(int n, const QByteArray &bytes, const QString &name);
    // Puts an already read photo into slot n (its FotoName is set here).
    void setPhoto(int n, inspection::PhotoSlot photo);
    // Empties slot n and, for photo 1, the main window's picture. The description stays.
    void removePhoto(int n);

private:
    TGroesserForm &m_groesser;
    std::function<void()> m_printPhotos;
    struct Slot;
    Slot &slot(int n) const;
    void showSlot(int n);

    std::vector<std::unique_ptr<Slot>> m_slots;
    QString m_lastFolder;
};

} // namespace areas
