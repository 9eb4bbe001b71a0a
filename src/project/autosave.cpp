/*
 * Keeps a recovery copy of the open project under the settings folder. autosave writes the
 * project, its photo folder and an ini that names the project's own file; offerRecovery loads that
 * copy at start-up if the user agrees; removeRecovery deletes it. The three calls coordinate
 * through the project state: its saved and recovered snapshots decide when a copy is due, and its
 * recoveryFailed flag limits the warnings.
 */
#include "project/autosave.h"

#include "areas/projektkopf.h"
#include "core/inifile.h"
#include "core/platform.h"
#include "documents/builders/sources.h"
#include "project/projectloader.h"
#include "project/projectsave.h"
#include "project/projectstate.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace project {

namespace {

QString recoveryFile(const documents::builders::Sources &src)
{
    return QDir(recoveryFolder(src)).filePath(QStringLiteral("Wiederherstellung.fai"));
}

QString recoveryPhotos(const documents::builders::Sources &src)
{
    return QDir(recoveryFolder(src)).filePath(QStringLiteral("Projektordner"));
}

// Where the recovered project belongs: its project file before the crash, if it had one.
QString recoveryInfo(const documents::builders::Sources &src)
{
    return QDir(recoveryFolder(src)).filePath(QStringLiteral("Wiederherstellung.ini"));
}

} // namespace

QString recoveryFolder(const documents::builders::Sources &src)
{
    const QString settings = src.inspection.context.SettingsFolder;
    return settings.isEmpty() ? QString()
                              : core::platform::joinPath(settings, QStringLiteral("Wiederherstellung"));
}

void autosave(const documents::builders::Sources &src)
{
    if (recoveryFolder(src).isEmpty())
        return;
    inspection::ProjectState &state = src.inspection.project;
    const inspection::Snapshot now = snapshotOf(src);
    // Equal to the saved state means there is nothing to rescue; equal to the last copy means that
    // copy is still current.
    if (now == state.saved || now == state.recovered)
        return;
    QString error = writeProject(src, recoveryFile(src), recoveryPhotos(src), WriteMode::Recovery);
    if (error.isEmpty()) {
        core::IniFile info(recoveryInfo(src));
        // The info starts from empty text so it holds only the project's path, which is empty for
        // a project that was never saved.
        info.setText(QString());
        info.setValue(QStringLiteral("Projekt"), QStringLiteral("Datei"), state.path);
        error = info.save().error;
    }
    if (!error.isEmpty()) {
        // Only the first failure in a row warns. A success clears the flag, so a later failure
        // warns again.
        if (!state.recoveryFailed)
            src.ui.message(
                QStringLiteral("Die Sicherungskopie des Projekts kann nicht geschrieben werden.\n") + error,
                {}, core::MessageKind::Warning);
        state.recoveryFailed = true;
        return;
    }
    state.recoveryFailed = false;
    // Storing this snapshot keeps the next timer tick from rewriting an unchanged copy.
    state.recovered = now;
}

void removeRecovery(const documents::builders::Sources &src)
{
    if (const QString folder = recoveryFolder(src); !folder.isEmpty())
        QDir(folder).removeRecursively();
    // With recovered equal to saved, autosave writes again only once the project differs from its
    // saved state.
    src.inspection.project.recovered = src.inspection.project.saved;
}

bool offerRecovery(const documents::builders::Sources &src)
{
    if (recoveryFolder(src).isEmpty())
        return false;
    const QFileInfo file(recoveryFile(src));
    if (!file.exists())
        return false;
    const QString stand = file.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    if (src.ui.question(
            QStringLiteral("Es wurde ein nicht gespeichertes Projekt gefunden (Stand %1). Wiederherstellen?")
                .arg(stand),
            areas::Projektkopf::mainCaption(), core::Buttons::YesNo) != core::Answer::Yes) {
        // A declined copy is deleted, so it is not offered again at the next start.
        removeRecovery(src);
        return false;
    }
    // A failed load returns false and leaves the copy on disk.
    if (!loadProject(src, recoveryFile(src), recoveryPhotos(src)))
        return false;
    // The project keeps its own file; it counts as changed until it is saved there.
    const QString original =
        core::IniFile(recoveryInfo(src)).value(QStringLiteral("Projekt"), QStringLiteral("Datei"));
    inspection::ProjectState &state = src.inspection.project;
    state.path = original;
    // An empty saved snapshot makes the project count as unsaved. Setting recovered to the current
    // state keeps autosave from copying it again straight away.
    state.saved = inspection::Snapshot{};
    state.recovered = snapshotOf(src);
    areas::Projektkopf &main = src.kopf;
    if (!original.isEmpty()) {
        src.inspection.context.ProjectFileName = QFileInfo(original).fileName();
        main.showProjectName(src.inspection.context.ProjectFileName);
    }
    return true;
}

} // namespace project
