/*
 * Declares the template dialog, whose controls are public fields, each made with this form as
 * owner, an object name and, for buttons and labels, a caption. The click handlers are public and
 * bound in the constructor, and the FormShow override fills the status labels and the sketch list.
 */
#pragma once

#include "inspection/inspectionform.h"

namespace documents {

// Opens the user's Word templates for editing, shows which ones differ from the
// program's copies, and moves the templates folder.
class TBerichtsVorlageBearbeitenForm : public inspection::InspectionForm {
public:
    TBerichtsVorlageBearbeitenForm(core::Ui &ui, inspection::Inspection &state);

    // Holds the folder that Button1 applies; JvDirectoryEdit1Button only fills it in.
    core::TextField JvDirectoryEdit1{this, QStringLiteral("JvDirectoryEdit1")};
    core::Button JvDirectoryEdit1Button{this, QStringLiteral("JvDirectoryEdit1Button"),
                                        QStringLiteral("Ordner wählen ...")};
    core::Button Button1{this, QStringLiteral("Button1"), QStringLiteral("Speichern")};
    core::Button Button2{this, QStringLiteral("Button2"), QStringLiteral("Standardordner wiederherstellen")};
    core::Button sButton1{this, QStringLiteral("sButton1"), QStringLiteral("Vorlage 1")};
    core::Label Label6{this, QStringLiteral("Label6"), QStringLiteral("Status: ")};
    core::Button sButton2{this, QStringLiteral("sButton2"), QStringLiteral("Vorlage 2")};
    core::Label Label7{this, QStringLiteral("Label7"), QStringLiteral("Status: ")};
    core::Button sButton3{this, QStringLiteral("sButton3"), QStringLiteral("Vorlage 3")};
    core::Label Label9{this, QStringLiteral("Label9"), QStringLiteral("Status: ")};
    core::Button sButton4{this, QStringLiteral("sButton4"), QStringLiteral("     Bemessung       Vorlage")};
    core::Label Label8{this, QStringLiteral("Label8"), QStringLiteral("Status: ")};
    // Lists the .docx files of the SkizzenFA subfolder; a double click opens the selected one.
    core::ListBox JvFileListBox1{this, QStringLiteral("JvFileListBox1")};
    core::Button OKButton{this, QStringLiteral("OKButton"), QStringLiteral("OK")};
    core::Button AbbrechenButton{this, QStringLiteral("AbbrechenButton"), QStringLiteral("Abbrechen")};

    void Button1Click();
    void Button2Click();
    void JvDirectoryEdit1ButtonClick();
    void JvFileListBox1DblClick();
    // Opens TemplatesFolder + "/" + file with the default application.
    void openTemplate(const QString &file);
    // The three template buttons carry the names of the report templates.
    void showTemplateNames(const QStringList &names);

protected:
    void FormShow() override;

private:
    QString sketchFolder() const;
    // Reads the sketch folder again and keeps the selected index when it is still in range.
    void listSketchTemplates();
};

} // namespace documents
