/*
 * Creates a transfer drive from up to ten project files chosen in the window. Button1Click keeps
 * one file per file name and, after a confirmation, deletes any earlier transfer root on the
 * target. It then creates the photos and projects folders and plans every size before the copy
 * starts. For each project, the folder named after the file, inside PhotoFolder, goes to the
 * photos folder, and the file goes to the projects folder. The first failure stops with a message
 * counting the projects already complete.
 */
#include "utilities/transfererstellenform.h"

#include "core/platform.h"

#include <QDir>
#include <QFileInfo>

namespace utilities {

using core::platform::joinPath;

TTransfersdiskerstellenForm::TTransfersdiskerstellenForm(core::Ui &ui, inspection::Inspection &state)
    : inspection::InspectionForm(ui, state, QStringLiteral("TTransfersdiskerstellenForm"),
                                 QStringLiteral("Transferstick erstellen..."))
    , m_drive(JvDriveCombo1, ui, QStringLiteral("Ziel USB-Stick auswählen:"))
{
    JvDriveCombo1.setLabel(QStringLiteral("Ziel USB-Stick auswählen:"));
    const auto fields = fileFields();
    for (int i = 0; i < 10; ++i) {
        // The fields are read-only, so only the pickers set their text; each change re-checks
        // whether Button1 may be enabled.
        fields[i]->setReadOnly(true);
        fields[i]->onChange = [this] { fileFieldChange(); };
        pickers[i].setHint(QStringLiteral("Projektdatei auswählen..."));
        // `i` is captured by value, so each button opens the picker for its own field.
        pickers[i].onClick = [this, i] { pickFile(i); };
    }
    Button1.setEnabled(false);
    Button1.onClick = [this] { Button1Click(); };
    Button2.onClick = [this] { close(); };
}

void TTransfersdiskerstellenForm::FormShow()
{
    // The volumes are read again each time the window is shown; a folder picked earlier survives
    // if it still exists.
    m_drive.refresh(transfer::removableVolumes());
}

void TTransfersdiskerstellenForm::fileFieldChange()
{
    const auto fields = fileFields();
    Button1.setEnabled(std::any_of(fields.begin(), fields.end(),
                                   [](const core::TextField *f) { return !f->text().isEmpty(); }));
}

void TTransfersdiskerstellenForm::pickFile(int field)
{
    core::TextField &target = *fileFields()[field];
    // The picker starts in the photo folder while the field is empty, otherwise in the folder of
    // the file already chosen.
    const QString folder =
        target.text().isEmpty() ? inspection().context.PhotoFolder : QFileInfo(target.text()).path();
    const QString file = ui().openFileName(QStringLiteral("Projektdatei auswählen..."),
                                           QStringLiteral("FA Varuno Dateien|*.fai"), folder);
    if (!file.isEmpty())
        target.setText(file);
}

void TTransfersdiskerstellenForm::Button1Click()
{
    const QString drive = m_drive.root();
    if (drive.isEmpty()) {
        ui().message(QStringLiteral("Bitte wählen Sie den Ziel-Datenträger aus."), {},
                     core::MessageKind::Warning);
        return;
    }
    // One project per file name: its folder on the drive is named after it.
    QStringList files;
    QStringList names;
    for (const core::TextField *field : fileFields()) {
        const QString name = QFileInfo(field->text()).fileName();
        // For two paths with the same file name, only the first is kept, since both would need the
        // same folder on the drive.
        if (!field->text().isEmpty() && !names.contains(name)) {
            files << field->text();
            names << name;
        }
    }

    const QString root = joinPath(drive, transfer::RootFolder);
    // Existing transfer data must be deleted as a whole; declining leaves the drive untouched.
    if (QFileInfo::exists(root)) {
        if (ui().question(
                QStringLiteral("Es sind bereits Sepiro 4040 Transferdaten auf dem Datenträger. Diese "
                               "müssen vor dem erneuten Erstellen eines Transferdatenträger gelöscht "
                               "werden. Daten löschen?"),
                {}, core::Buttons::YesNo, core::MessageKind::Warning) != core::Answer::Yes)
            return;
        if (!QDir(root).removeRecursively()) {
            ui().message(
                QStringLiteral("Die vorhandenen Transferdaten in \"%1\" können nicht gelöscht werden.")
                    .arg(QDir::toNativeSeparators(root)),
                {}, core::MessageKind::Error);
            return;
        }
    }
    const QString photos = joinPath(root, transfer::PhotosFolder);
    const QString projects = joinPath(root, transfer::ProjectsFolder);
    if (!QDir().mkpath(photos) || !QDir().mkpath(projects)) {
        ui().message(QStringLiteral("Der Ordner \"%1\" kann nicht angelegt werden (Datenträger voll oder "
                                    "schreibgeschützt?).")
                         .arg(QDir::toNativeSeparators(root)),
                     {}, core::MessageKind::Error);
        return;
    }

    core::WaitCursor wait(ui());
    transfer::TreeCopy copy(ui(), caption());
    // The folder carries the full file name, extension included: "/x/Haus.fai" maps to
    // PhotoFolder/Haus.fai.
    const auto projectFolder = [this](const QString &name) {
        return joinPath(inspection().context.PhotoFolder, name);
    };
    // Every listed project is planned, including ones the loop below skips.
    for (int i = 0; i < files.size(); ++i) {
        copy.plan(projectFolder(names[i]));
        copy.plan(files[i]);
    }
    copy.start();
    int count = 0;
    for (int i = 0; i < files.size(); ++i) {
        // A project never saved with its folder is skipped, as is a file that has gone since it was chosen.
        if (!QFileInfo(projectFolder(names[i])).isDir() || !QFileInfo(files[i]).isFile())
            continue;
        const QString folderCopy = joinPath(photos, names[i]);
        // The file is copied only after its folder succeeds. On failure the folder copy is
        // removed, so the drive never holds a project folder without its file.
        if (!copy.copyFolder(projectFolder(names[i]), folderCopy) ||
            !copy.copyFile(files[i], joinPath(projects, names[i]))) {
            QDir(folderCopy).removeRecursively();
            ui().message(copy.error() +
                             QStringLiteral("\n\nVollständig übertragen: %1 Projekt(e).").arg(count),
                         {}, core::MessageKind::Error);
            return;
        }
        ++count;
    }
    ui().message(QStringLiteral("Es wurden %1 Projekt(e) auf Laufwerk %2: übertragen.")
                     .arg(count)
                     .arg(m_drive.name()));
    close();
}

} // namespace utilities
