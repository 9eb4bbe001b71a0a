#pragma once

#include "app/appform.h"

namespace app {

// The inspector's data, further inspectors, photo folder, template names and look.
class TEinstellungenForm : public AppForm {
public:
    explicit TEinstellungenForm(App &app);

    core::TextField PruferEdit{this, QStringLiteral("PruferEdit")};
    core::TextField PruferFirmaEdit{this, QStringLiteral("PruferFirmaEdit")};
    core::TextField PruferStrasseEdit{this, QStringLiteral("PruferStrasseEdit")};
    core::TextField Edit7{this, QStringLiteral("Edit7")};
    core::TextField PruferPLZOrtEdit{this, QStringLiteral("PruferPLZOrtEdit")};
    core::TextField PruferTelefonEdit{this, QStringLiteral("PruferTelefonEdit")};
    core::TextField PruferFAxEdit{this, QStringLiteral("PruferFAxEdit")};
    core::TextField PruferemailEdit{this, QStringLiteral("PruferemailEdit")};
    core::CheckBox SachvertaendigeStelleCheckBox{this, QStringLiteral("SachvertändigeStelleCheckBox"),
                                                 QStringLiteral("Sachverständige Stelle")};
    core::TextField JvDirectoryEdit1{this, QStringLiteral("JvDirectoryEdit1")};
    core::TextField LabeledEdit1{this, QStringLiteral("LabeledEdit1"), QStringLiteral("Firma 1")};
    core::TextField LabeledEdit2{this, QStringLiteral("LabeledEdit2"), QStringLiteral("Firma 2")};
    core::TextField LabeledEdit3{this, QStringLiteral("LabeledEdit3"), QStringLiteral("Firma 3")};
    core::TextField Edit1{this, QStringLiteral("Edit1")};
    core::TextField Edit2{this, QStringLiteral("Edit2")};
    core::TextField Edit3{this, QStringLiteral("Edit3")};
    core::TextField Edit4{this, QStringLiteral("Edit4")};
    core::TextField Edit5{this, QStringLiteral("Edit5")};
    core::TextField Edit6{this, QStringLiteral("Edit6")};
    core::ListBox FileListBox1{this, QStringLiteral("FileListBox1")};
    core::Button SpeichernButton{this, QStringLiteral("SpeichernButton"), QStringLiteral("Speichern")};
    core::Button Button1{this, QStringLiteral("Button1"), QStringLiteral("Abbruch")};

    // Lists the look files of the skins folder.
    void listSkins(const QString &skinsFolder);
    // Applies the selected look file (the list's click).
    void FileListBox1Click();
    // The style sheet chosen last, empty for the default look.
    const QString &styleSheet() const { return m_styleSheet; }
    void setStyleObserver(std::function<void()> observer) { m_styleObserver = std::move(observer); }

private:
    QString m_skinsFolder;
    QString m_styleSheet;
    std::function<void()> m_styleObserver;
};

} // namespace app
