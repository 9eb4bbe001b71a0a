#pragma once

// One program for every input of a fuzz target, in a home folder of its own, started as
// the program starts: later inputs go on with the state earlier ones left, as a user's do.
#include "app/app.h"
#include "app/form1.h"
#include "core/scriptedui.h"

#include <QTemporaryDir>

#include <memory>

struct ProgramSession {
    QTemporaryDir home;
    core::ScriptedUi ui;
    std::unique_ptr<app::App> app;
};

inline ProgramSession &programSession()
{
    static ProgramSession s;
    if (!s.app) {
        for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            qputenv(variable, s.home.path().toUtf8());
        s.app = std::make_unique<app::App>(s.ui);
        s.app->form1().FormResize(1366);
        s.app->form1().shown();
    }
    return s;
}
