#pragma once

#include "app/appform.h"

#include <array>

namespace app {

// Copies project files with their folders to a removable drive.
class TTransfersdiskerstellenForm : public AppForm {
public:
    explicit TTransfersdiskerstellenForm(App &app)
        : AppForm(app, QStringLiteral("TTransfersdiskerstellenForm"), QStringLiteral("Transferstick erstellen..."))
    {
        for (core::TextField *field : fileFields()) {
            field->setReadOnly(true);
            field->setLabel(QStringLiteral("Projektdatei"));
        }
    }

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

    std::array<core::TextField *, 10> fileFields()
    {
        return {&AdvFileNameEdit1, &JvFilenameEdit1, &JvFilenameEdit2, &JvFilenameEdit3, &JvFilenameEdit4,
                &JvFilenameEdit5,  &JvFilenameEdit6, &JvFilenameEdit7, &JvFilenameEdit8, &JvFilenameEdit9};
    }
};

} // namespace app
