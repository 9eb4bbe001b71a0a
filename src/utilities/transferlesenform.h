#pragma once

#include "inspection/inspectionform.h"
#include "utilities/transfer.h"

namespace utilities {

// Copies the projects of a transfer drive into the photo folder and a chosen folder.
class TTransferdisklesenForm : public inspection::InspectionForm {
public:
    TTransferdisklesenForm(core::Ui &ui, inspection::Inspection &state);

    core::Label Label1{this, QStringLiteral("Label1"), QStringLiteral("Transferdaten von USB-Stick lesen")};
    core::ChoiceList JvDriveCombo1{this, QStringLiteral("JvDriveCombo1")};
    core::TextField AdvDirectoryEdit1{this, QStringLiteral("AdvDirectoryEdit1")};
    core::Button AdvDirectoryEdit1Button{this, QStringLiteral("AdvDirectoryEdit1Button"),
                                         QStringLiteral("Ordner wählen ...")};
    core::Button Button1{this, QStringLiteral("Button1"), QStringLiteral("Transferstick lesen")};
    core::Button Button2{this, QStringLiteral("Button2"), QStringLiteral("Abbrechen")};

    transfer::DriveSelector &drive() { return m_drive; }

    void Button1Click();
    void AdvDirectoryEdit1ButtonClick();

protected:
    void FormShow() override;

private:
    // Copies one project; false (after a message) ends the reading.
    bool readProject(transfer::TreeCopy &copy, const QString &transferRoot, const QString &name);

    transfer::DriveSelector m_drive;
};

} // namespace utilities
