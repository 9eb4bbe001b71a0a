#include "project/autosave.h"

#include "app/app.h"
#include "areas/projektkopf.h"
#include "core/inifile.h"
#include "core/platform.h"
#include "project/projectloader.h"
#include "project/projectsave.h"
#include "project/projectstate.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace app::project {

namespace {

QString recoveryFile(const App &app)
{
    return QDir(recoveryFolder(app)).filePath(QStringLiteral("Wiederherstellung.fai"));
}

QString recoveryPhotos(const App &app)
{
    return QDir(recoveryFolder(app)).filePath(QStringLiteral("Projektordner"));
}

// Where the recovered project belongs: its project file before the crash, if it had one.
QString recoveryInfo(const App &app)
{
    return QDir(recoveryFolder(app)).filePath(QStringLiteral("Wiederherstellung.ini"));
}

} // namespace

QString recoveryFolder(const App &app)
{
    const QString settings = app.inspection().context.SettingsFolder;
    return settings.isEmpty() ? QString()
                              : core::platform::joinPath(settings, QStringLiteral("Wiederherstellung"));
}

void autosave(App &app)
{
    if (recoveryFolder(app).isEmpty())
        return;
    inspection::ProjectState &state = app.inspection().project;
    const Snapshot now = snapshotOf(app);
    if (now == state.saved || now == state.recovered)
        return;
    QString error = writeProject(app, recoveryFile(app), recoveryPhotos(app), WriteMode::Recovery);
    if (error.isEmpty()) {
        core::IniFile info(recoveryInfo(app));
        info.setText(QString());
        info.setValue(QStringLiteral("Projekt"), QStringLiteral("Datei"), state.path);
        error = info.save().error;
    }
    if (!error.isEmpty()) {
        if (!state.recoveryFailed)
            app.ui().message(
                QStringLiteral("Die Sicherungskopie des Projekts kann nicht geschrieben werden.\n") + error,
                {}, core::MessageKind::Warning);
        state.recoveryFailed = true;
        return;
    }
    state.recoveryFailed = false;
    state.recovered = now;
}

void removeRecovery(App &app)
{
    if (const QString folder = recoveryFolder(app); !folder.isEmpty())
        QDir(folder).removeRecursively();
    app.inspection().project.recovered = app.inspection().project.saved;
}

bool offerRecovery(App &app)
{
    if (recoveryFolder(app).isEmpty())
        return false;
    const QFileInfo file(recoveryFile(app));
    if (!file.exists())
        return false;
    const QString stand = file.lastModified().toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    if (app.ui().question(
            QStringLiteral("Es wurde ein nicht gespeichertes Projekt gefunden (Stand %1). Wiederherstellen?")
                .arg(stand),
            areas::Projektkopf::mainCaption(), core::Buttons::YesNo) != core::Answer::Yes) {
        removeRecovery(app);
        return false;
    }
    if (!loadProject(app, recoveryFile(app), recoveryPhotos(app)))
        return false;
    // The project keeps its own file; it counts as changed until it is saved there.
    const QString original =
        core::IniFile(recoveryInfo(app)).value(QStringLiteral("Projekt"), QStringLiteral("Datei"));
    inspection::ProjectState &state = app.inspection().project;
    state.path = original;
    state.saved = Snapshot{};
    state.recovered = snapshotOf(app);
    areas::Projektkopf &main = app.kopf();
    if (!original.isEmpty()) {
        app.inspection().context.ProjectFileName = QFileInfo(original).fileName();
        main.showProjectName(app.inspection().context.ProjectFileName);
    }
    return true;
}

} // namespace app::project
