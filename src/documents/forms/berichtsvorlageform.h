#pragma once

#include "app/appform.h"

namespace app {

// Opens and moves the user's Word templates.
class TBerichtsVorlageBearbeitenForm : public AppForm {
public:
    explicit TBerichtsVorlageBearbeitenForm(App &app)
        : AppForm(app, QStringLiteral("TBerichtsVorlageBearbeitenForm"), QStringLiteral("MS Word Berichtsvorlagen bearbeiten"))
    {
        JvDirectoryEdit1.setLabel(QStringLiteral("Verzeichnis der Berichtsvorlagen:"));
        JvFileListBox1.setLabel(QStringLiteral("MS Word Anlagenskizzen- und weitere Vorlagen:"));
    }

    core::TextField JvDirectoryEdit1{this, QStringLiteral("JvDirectoryEdit1")};
    core::Button Button1{this, QStringLiteral("Button1"), QStringLiteral("Speichern")};
    core::Button Button2{this, QStringLiteral("Button2"), QStringLiteral("Standardordner wiederherstellen")};
    core::Button sButton1{this, QStringLiteral("sButton1")};
    core::Button sButton2{this, QStringLiteral("sButton2")};
    core::Button sButton3{this, QStringLiteral("sButton3")};
    core::Button sButton4{this, QStringLiteral("sButton4"), QStringLiteral("     Bemessung       Vorlage")};
    core::ListBox JvFileListBox1{this, QStringLiteral("JvFileListBox1")};
};

} // namespace app
