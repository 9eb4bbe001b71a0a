#pragma once

#include "inspection/inspectionform.h"

#include <array>

namespace utilities {

// The inspector's data, further inspectors, photo folder, template names and look.
// "Administrator" here means: may write the machine-wide settings file; others
// change the shared values only for the current run.
class TEinstellungenForm : public inspection::InspectionForm {
public:
    // `showInReport` hands the template names and the inspectors, once saved, to the
    // report dialog and the template editor.
    using ReportChoices =
        std::function<void(const QStringList &templateNames, const QStringList &inspectors)>;
    TEinstellungenForm(core::Ui &ui, inspection::Inspection &state, ReportChoices showInReport);

    core::Label Label1{this, QStringLiteral("Label1"),
                       QStringLiteral("Sepiro 4040 - Einstellungen und Prüferdaten")};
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
    core::Button JvDirectoryEdit1Button{this, QStringLiteral("JvDirectoryEdit1Button"),
                                        QStringLiteral("Ordner wählen ...")};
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
    // Shown to users who may not write the machine-wide settings.
    core::Label AdminLabel{this, QStringLiteral("AdminLabel")};
    core::Button SpeichernButton{this, QStringLiteral("SpeichernButton"), QStringLiteral("Speichern")};
    core::Button Button1{this, QStringLiteral("Button1"), QStringLiteral("Abbruch")};

    // Lists the look files of the skins folder under their readable names.
    void listSkins(const QString &skinsFolder);
    // The look files in list order, and the readable name of one.
    const QStringList &skinFiles() const { return m_skinFiles; }
    static QString lookName(const QString &skinFile);
    // Applies the selected look file (the list's click).
    void FileListBox1Click();
    // The style sheet chosen last, empty for the default look.
    const QString &styleSheet() const { return m_styleSheet; }
    void setStyleObserver(std::function<void()> observer) { m_styleObserver = std::move(observer); }

    void SpeichernButtonClick();
    void JvDirectoryEdit1ButtonClick();

    // Whether the machine-wide settings file may be written; replaceable for tests.
    bool isAdministrator() const;
    void setAdministratorCheck(std::function<bool()> check) { m_administratorCheck = std::move(check); }

    std::array<core::TextField *, 3> templateFields()
    {
        return {&LabeledEdit1, &LabeledEdit2, &LabeledEdit3};
    }
    // PruferEdit, then Edit1 to Edit6: the seven inspectors of the report dialog.
    std::array<core::TextField *, 7> inspectorFields()
    {
        return {&PruferEdit, &Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6};
    }

protected:
    void FormShow() override;

private:
    ReportChoices m_showInReport;
    QString machineFilePath() const;
    QString userFilePath() const;
    bool writeUserFile();
    bool writeMachineFile();

    QString m_skinsFolder;
    QStringList m_skinFiles;
    QString m_styleSheet;
    std::function<void()> m_styleObserver;
    std::function<bool()> m_administratorCheck;
};

} // namespace utilities
