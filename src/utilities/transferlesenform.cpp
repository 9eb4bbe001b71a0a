/*
 * Reads projects from a chosen removable drive into two local places. Each project's photo folder
 * goes under the inspection context's PhotoFolder, and its project file goes into the folder set
 * in AdvDirectoryEdit1. The constructor wires the controls and FormShow fills the drive list.
 * Button1Click checks the drive, creates both target folders, gathers the project names and hands
 * each name to readProject with one shared TreeCopy. readProject asks before overwriting and ends
 * the whole run on the first failed copy.
 */
#include "utilities/transferlesenform.h"

#include "core/platform.h"

#include <QDir>
#include <QFileInfo>

namespace utilities {

using core::platform::joinPath;

TTransferdisklesenForm::TTransferdisklesenForm(core::Ui &ui, inspection::Inspection &state)
    : inspection::InspectionForm(ui, state, QStringLiteral("TTransferdisklesenForm"),
                                 QStringLiteral("Transferdisk lesen ..."))
    , m_drive(JvDriveCombo1, ui, QStringLiteral("USB-Stick mit FA Varuno Transferdaten auswählen:"))
{
    JvDriveCombo1.setLabel(QStringLiteral("USB-Stick mit FA Varuno Transferdaten auswählen:"));
    AdvDirectoryEdit1.setLabel(QStringLiteral("Ziel Ordner für die Projektdatei(en) auswählen: "));
    // Keeps Button1 in step with the target field: an empty text disables reading, so the read
    // button cannot be pressed without a target folder.
    AdvDirectoryEdit1.onChange = [this] { Button1.setEnabled(!AdvDirectoryEdit1.text().isEmpty()); };
    AdvDirectoryEdit1Button.setHint(QStringLiteral("Bitte wählen Sie das Zielverzeichnis"));
    AdvDirectoryEdit1Button.onClick = [this] { AdvDirectoryEdit1ButtonClick(); };
    Button1.setEnabled(false);
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { close(); };
}

void TTransferdisklesenForm::FormShow()
{
    // The drive choices are refreshed each time the form is shown, so a stick plugged in after
    // construction also appears.
    m_drive.refresh(transfer::removableVolumes());
}

void TTransferdisklesenForm::AdvDirectoryEdit1ButtonClick()
{
    // The dialog starts at the current text; an empty result leaves the field as it was.
    const QString folder =
        ui().folderName(QStringLiteral("Bitte wählen Sie das Zielverzeichnis"), AdvDirectoryEdit1.text());
    if (!folder.isEmpty())
        AdvDirectoryEdit1.setText(folder);
}

bool TTransferdisklesenForm::readProject(transfer::TreeCopy &copy, const QString &transferRoot,
                                         const QString &name)
{
    // One name locates both halves of a project: a folder under the photos folder and a file under
    // the projects folder of the transfer root. Either half may be missing. The two pair up only
    // when spelled identically, e.g. both "Haus.fai".
    const QString folderFrom = joinPath(joinPath(transferRoot, transfer::PhotosFolder), name);
    const QString fileFrom = joinPath(joinPath(transferRoot, transfer::ProjectsFolder), name);
    const QString folderTo = joinPath(inspection().context.PhotoFolder, name);
    const QString fileTo = joinPath(AdvDirectoryEdit1.text(), name);
    const bool hasFolder = QFileInfo(folderFrom).isDir();
    const bool hasFile = QFileInfo(fileFrom).isFile();
    // Renaming on collision would strand the photos where the project never looks: ask instead.
    if ((hasFolder && QFileInfo::exists(folderTo)) || (hasFile && QFileInfo::exists(fileTo))) {
        // The question shows the name without a trailing .fai, matched case-insensitively, e.g.
        // "Haus.FAI" is asked as "Haus".
        QString project = name;
        if (project.endsWith(QStringLiteral(".fai"), Qt::CaseInsensitive))
            project.chop(4);
        // Answering No skips only this project: it returns true, so the remaining projects are
        // still read.
        if (ui().question(QStringLiteral("Projekt %1 ist bereits vorhanden. Ersetzen?").arg(project), {},
                          core::Buttons::YesNo) != core::Answer::Yes)
            return true;
    }
    // The folder is copied before the file, and a failed folder copy means the file is not tried.
    // The message text comes from TreeCopy::error.
    if ((hasFolder && !copy.copyFolder(folderFrom, folderTo)) ||
        (hasFile && !copy.copyFile(fileFrom, fileTo))) {
        ui().message(copy.error(), {}, core::MessageKind::Error);
        return false;
    }
    return true;
}

void TTransferdisklesenForm::Button1Click()
{
    const QString root = joinPath(m_drive.root(), transfer::RootFolder);
    // The emptiness test is on the drive root itself, so no selection gives the warning instead of
    // a lookup of the bare relative folder.
    if (m_drive.root().isEmpty() || !QFileInfo(root).isDir()) {
        ui().message(QStringLiteral("Auf dem gewählten Datenträger sind keine Sepiro 4040 Transferdaten."),
                     {}, core::MessageKind::Warning);
        return;
    }
    // Both targets are created up front, parents included; the first failure stops before anything
    // is copied.
    for (const QString &folder : {AdvDirectoryEdit1.text(), inspection().context.PhotoFolder}) {
        if (!QDir().mkpath(folder)) {
            ui().message(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden.")
                             .arg(QDir::toNativeSeparators(folder)),
                         {}, core::MessageKind::Error);
            return;
        }
    }
    // A project is a folder under "Fotos", a file under "Projekte", or both with the same name.
    QStringList names = QDir(joinPath(root, transfer::PhotosFolder))
                            .entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks | QDir::Hidden);
    // Project files not already listed as photo folders are appended, so a name shared by a folder
    // and a file is read only once.
    for (const QString &file : QDir(joinPath(root, transfer::ProjectsFolder))
                                   .entryList({QStringLiteral("*.fai")}, QDir::Files | QDir::NoSymLinks))
        if (!names.contains(file))
            names << file;
    // Sorting case-insensitively fixes the order in which projects are read and asked about.
    names.sort(Qt::CaseInsensitive);

    core::WaitCursor wait(ui());
    transfer::TreeCopy copy(ui(), caption());
    // Both source trees are passed to plan before start; only afterwards are the single projects
    // copied through this same TreeCopy.
    copy.plan(joinPath(root, transfer::PhotosFolder));
    copy.plan(joinPath(root, transfer::ProjectsFolder));
    copy.start();
    // The first failed project ends the loop, and the closing success message is then not shown.
    for (const QString &name : names)
        if (!readProject(copy, root, name))
            return;
    ui().message(QStringLiteral("Transferdisk gelesen."));
}

} // namespace utilities
