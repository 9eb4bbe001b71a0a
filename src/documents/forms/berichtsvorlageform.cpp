/*
 * Runs the dialog for editing the Word report templates. The constructor wires each button and the
 * list to its handler; FormShow labels the four report templates as missing, edited or original
 * and lists the .docx files of the SkizzenFA subfolder. The template buttons and the sketch list
 * open files with the default application, while Button1 and Button2 move
 * inspection().context.TemplatesFolder, set TemplateSourceFolder and call templates::install,
 * which fills the new folder before the list is read again.
 */
#include "documents/forms/berichtsvorlageform.h"

#include "core/platform.h"
#include "documents/forms/templateinstallation.h"

#include <QDir>
#include <QFileInfo>

namespace documents {

using core::platform::joinPath;

TBerichtsVorlageBearbeitenForm::TBerichtsVorlageBearbeitenForm(core::Ui &ui, inspection::Inspection &state)
    : inspection::InspectionForm(ui, state, QStringLiteral("TBerichtsVorlageBearbeitenForm"),
                                 QStringLiteral("MS Word Berichtsvorlagen bearbeiten"))
{
    JvDirectoryEdit1.setLabel(QStringLiteral("Verzeichnis der Berichtsvorlagen:"));
    JvFileListBox1.setLabel(QStringLiteral("MS Word Anlagenskizzen- und weitere Vorlagen:"));
    JvFileListBox1.setHint(QStringLiteral("Doppelklick öffnet die Vorlage"));
    JvDirectoryEdit1Button.onClick = [this] { JvDirectoryEdit1ButtonClick(); };
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { Button2Click(); };
    sButton1.onClick = [this] { openTemplate(QStringLiteral("BerichtSolo.docx")); };
    sButton2.onClick = [this] { openTemplate(QStringLiteral("BerichtSolo2.docx")); };
    sButton3.onClick = [this] { openTemplate(QStringLiteral("BerichtSolo3.docx")); };
    sButton4.onClick = [this] { openTemplate(QStringLiteral("Bemessung.docx")); };
    JvFileListBox1.onDblClick = [this] { JvFileListBox1DblClick(); };
    OKButton.onClick = [this] { close(); };
    AbbrechenButton.onClick = [this] { close(); };
}

QString TBerichtsVorlageBearbeitenForm::sketchFolder() const
{
    return joinPath(inspection().context.TemplatesFolder, QStringLiteral("SkizzenFA"));
}

void TBerichtsVorlageBearbeitenForm::listSketchTemplates()
{
    // The selection is kept by position, not by file name: with index 4 and three files after
    // relisting, nothing is selected.
    const int kept = JvFileListBox1.index();
    JvFileListBox1.setItems(
        QDir(sketchFolder())
            .entryList({QStringLiteral("*.docx")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
    JvFileListBox1.setIndex(kept < int(JvFileListBox1.items().size()) ? kept : -1);
}

void TBerichtsVorlageBearbeitenForm::FormShow()
{
    const inspection::Context &ctx = inspection().context;
    const std::pair<core::Label *, const char *> states[] = {{&Label6, "BerichtSolo.docx"},
                                                             {&Label7, "BerichtSolo2.docx"},
                                                             {&Label9, "BerichtSolo3.docx"},
                                                             {&Label8, "Bemessung.docx"}};
    for (const auto &[label, file] : states) {
        // A copy in use whose program original is missing counts as edited; otherwise it is the
        // original only when CompareFileCreationTimeUtc finds both modification times equal, which
        // install and refresh keep by copying the time along.
        const QString inUse = joinPath(ctx.TemplatesFolder, QString::fromLatin1(file));
        const QString original = joinPath(ctx.ProgramFolder, QString::fromLatin1(file));
        // A missing copy is shown rather than ending the window's show.
        if (!QFileInfo::exists(inUse))
            label->setCaption(QStringLiteral("Status: fehlt"));
        else if (!QFileInfo::exists(original))
            label->setCaption(QStringLiteral("Status: bearbeitet"));
        else
            label->setCaption(templates::CompareFileCreationTimeUtc(inUse, original) == 0
                                  ? QStringLiteral("Status: Originalvorlage")
                                  : QStringLiteral("Status: bearbeitet"));
    }
    listSketchTemplates();
}

void TBerichtsVorlageBearbeitenForm::openTemplate(const QString &file)
{
    const QString path = joinPath(inspection().context.TemplatesFolder, file);
    if (!QFileInfo::exists(path)) {
        ui().message(
            QStringLiteral("Die Vorlage \"%1\" wurde nicht gefunden.").arg(QDir::toNativeSeparators(path)),
            {}, core::MessageKind::Warning);
        return;
    }
    // A false result from openWithDefaultApplication is reported as no program being set up for
    // .docx files.
    if (!ui().openWithDefaultApplication(path))
        ui().message(QStringLiteral(
                         "Die Vorlage \"%1\" kann nicht geöffnet werden: Es ist kein Programm zum Bearbeiten "
                         "von .docx-Dateien eingerichtet.")
                         .arg(QDir::toNativeSeparators(path)),
                     {}, core::MessageKind::Warning);
}

void TBerichtsVorlageBearbeitenForm::JvFileListBox1DblClick()
{
    // The list is read again first, so a double click after the files changed may find no
    // selection and open nothing.
    listSketchTemplates();
    if (JvFileListBox1.index() >= 0)
        openTemplate(QStringLiteral("SkizzenFA/") + JvFileListBox1.text());
    // The folder field is reset to the folder in use, dropping a folder typed but not yet saved.
    JvDirectoryEdit1.setText(inspection().context.TemplatesFolder);
}

void TBerichtsVorlageBearbeitenForm::JvDirectoryEdit1ButtonClick()
{
    const QString folder =
        ui().folderName(QStringLiteral("Verzeichnis der Berichtsvorlagen"), JvDirectoryEdit1.text());
    // An empty answer leaves the field as it was.
    if (!folder.isEmpty())
        JvDirectoryEdit1.setText(folder);
}

void TBerichtsVorlageBearbeitenForm::Button1Click()
{
    const QString folder = JvDirectoryEdit1.text().trimmed();
    if (folder.isEmpty()) {
        ui().message(QStringLiteral("Bitte geben Sie das Verzeichnis der Berichtsvorlagen an."), {},
                     core::MessageKind::Warning);
        return;
    }
    // If the folder cannot be made, the context is left unchanged and the templates stay where
    // they are.
    if (!QDir().mkpath(folder)) {
        ui().message(
            QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden. Die Vorlagen bleiben in \"%2\".")
                .arg(QDir::toNativeSeparators(folder),
                     QDir::toNativeSeparators(inspection().context.TemplatesFolder)),
            {}, core::MessageKind::Warning);
        return;
    }
    inspection::Context &ctx = inspection().context;
    // The old folder becomes the source before TemplatesFolder is replaced, so install copies the
    // templates the user has so far, and only those missing in the new folder.
    ctx.TemplateSourceFolder = ctx.TemplatesFolder;
    ctx.TemplatesFolder = folder;
    templates::install(ui(), inspection().context);
    listSketchTemplates();
}

void TBerichtsVorlageBearbeitenForm::Button2Click()
{
    inspection::Context &ctx = inspection().context;
    const QString folder = joinPath(core::platform::specialFolder(core::platform::CsidlCommonDocuments),
                                    QStringLiteral("Veltrion/Berichtsvorlagen"));
    if (!QDir().mkpath(folder)) {
        ui().message(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.")
                         .arg(QDir::toNativeSeparators(folder)),
                     {}, core::MessageKind::Warning);
        return;
    }
    // Here the source is the program folder, so missing templates are taken from the program's
    // originals; the field then shows the default folder.
    ctx.TemplateSourceFolder = ctx.ProgramFolder;
    ctx.TemplatesFolder = folder;
    templates::install(ui(), inspection().context);
    JvDirectoryEdit1.setText(folder);
    listSketchTemplates();
}

void TBerichtsVorlageBearbeitenForm::showTemplateNames(const QStringList &names)
{
    core::Button *buttons[] = {&sButton1, &sButton2, &sButton3};
    for (int i = 0; i < 3; ++i)
        buttons[i]->setCaption(names.value(i));
}

} // namespace documents
