// The project-file loader on arbitrary bytes, as "Projekt Öffnen..." reads a chosen
// file: a file that does not convert is refused with a message, never a crash.
#include "app/app.h"
#include "app/form1.h"
#include "core/scriptedui.h"
#include "project/projectloader.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct Session {
    QTemporaryDir home;
    QTemporaryDir projects;
    core::ScriptedUi ui;
    std::unique_ptr<app::App> app;
};

// One program for every input: opening a project over another is what users do too.
Session &session()
{
    static Session s;
    if (!s.app) {
        for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            qputenv(variable, s.home.path().toUtf8());
        s.app = std::make_unique<app::App>(s.ui);
        s.app->form1().FormResize(1366);
        s.app->form1().shown();
    }
    return s;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A project file is a few hundred short lines; more only costs time.
    if (size > 64 * 1024)
        return 0;
    Session &s = session();
    const QString file = s.projects.filePath(QStringLiteral("eingabe.fai"));
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(reinterpret_cast<const char *>(data), qint64(size)) != qint64(size))
        std::abort();
    out.close();
    s.ui.clearLog();
    app::project::loadProject(*s.app, file, s.projects.path());
    return 0;
}
