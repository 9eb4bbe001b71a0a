/*
 * Declares the transfer-creation window: a drive selector bound to JvDriveCombo1, ten read-only
 * file fields with one picker button each, and the buttons that create the drive or close the
 * window. Fields and pickers are matched by index, and pickFile and the constructor rely on that
 * order.
 */
#pragma once

#include "inspection/inspectionform.h"
#include "utilities/transfer.h"

#include <array>

namespace utilities {

// Copies project files with their folders to a removable drive.
class TTransfersdiskerstellenForm : public inspection::InspectionForm {
public:
    TTransfersdiskerstellenForm(core::Ui &ui, inspection::Inspection &state);

    core::Label Label1{this, QStringLiteral("Label1"),
                       QStringLiteral("Transferstick zum Übertragen auf weiteren Arbeitsplatz")};
    core::ChoiceList JvDriveCombo1{this, QStringLiteral("JvDriveCombo1")};
    // The first of the ten file fields; it sits at index 0 in fileFields and pickers.
    core::TextField AdvFileNameEdit1{this, QStringLiteral("AdvFileNameEdit1")};
    core::TextField JvFilenameEdit1{this, QStringLiteral("JvFilenameEdit1")};
    core::TextField JvFilenameEdit2{this, QStringLiteral("JvFilenameEdit2")};
    core::TextField JvFilenameEdit3{this, QStringLiteral("JvFilenameEdit3")};
    core::TextField JvFilenameEdit4{this, QStringLiteral("JvFilenameEdit4")};
    core::TextField JvFilenameEdit5{this, QStringLiteral("JvFilenameEdit5")};
    core::TextField JvFilenameEdit6{this, QStringLiteral("JvFilenameEdit6")};
    core::TextField JvFilenameEdit7{this, QStringLiteral("JvFilenameEdit7")};
    core::TextField JvFilenameEdit8{this, QStringLiteral("JvFilenameEdit8")};
    core::TextField JvFilenameEdit9{this, QStringLiteral("JvFilenameEdit9")};
    // The file picker of each field, in field order.
    std::array<core::Button, 10> pickers{
        core::Button{this, QStringLiteral("AdvFileNameEdit1Button"), QStringLiteral("...")},
        core::Button{this, QStringLiteral("JvFilenameEdit1Button"), QStringLiteral("...")},
        core::Button{this, QStringLiteral("JvFilenameEdit2Button"), QStringLiteral("...")},
        core::Button{this, QStringLiteral("JvFilenameEdit3Button"), QStringLiteral("...")},
        core::Button{this, QStringLiteral("JvFilenameEdit4Button"), QStringLiteral("...")},
        core::Button{this, QStringLiteral("JvFilenameEdit5Button"), QStringLiteral("...")},
        core::Button{this, QStringLiteral("JvFilenameEdit6Button"), QStringLiteral("...")},
        core::Button{this, QStringLiteral("JvFilenameEdit7Button"), QStringLiteral("...")},
        core::Button{this, QStringLiteral("JvFilenameEdit8Button"), QStringLiteral("...")},
        core::Button{this, QStringLiteral("JvFilenameEdit9Button"), QStringLiteral("...")}};
    core::Button Button1{this, QStringLiteral("Button1"), QStringLiteral("Transferstick erstellen")};
    core::Button Button2{this, QStringLiteral("Button2"), QStringLiteral("Abbrechen")};

    // The order matches pickers, so index i in pickFile names both a field and its button.
    std::array<core::TextField *, 10> fileFields()
    {
        return {&AdvFileNameEdit1, &JvFilenameEdit1, &JvFilenameEdit2, &JvFilenameEdit3, &JvFilenameEdit4,
                &JvFilenameEdit5,  &JvFilenameEdit6, &JvFilenameEdit7, &JvFilenameEdit8, &JvFilenameEdit9};
    }
    // Exposes the selector, so a folder can be chosen without the picker dialog.
    transfer::DriveSelector &drive() { return m_drive; }

    void Button1Click();
    // Expects an index from 0 to 9; the index is not checked.
    void pickFile(int field);

protected:
    void FormShow() override;

private:
    void fileFieldChange();

    // Declared after JvDriveCombo1, so the list exists when the selector's constructor hooks its
    // onChange.
    transfer::DriveSelector m_drive;
};

} // namespace utilities
