#pragma once

#include "app/app.h"
#include "app/form1.h"
#include "core/scriptedui.h"
#include "documents/forms/drucken.h"
#include "startenv.h"

#include <QStringList>

// The document commands of the main menu under their export names.
struct DocumentCommand {
    const char *kind;
    core::MenuItem app::TForm1::*item;
};

inline const DocumentCommand DocumentCommands[] = {
    {"bericht", &app::TForm1::Drucken1},
    {"bemessung", &app::TForm1::Druckereinrichten1},
    {"fotos", &app::TForm1::BilderBlatterstellen1},
    {"skizze-fa", &app::TForm1::AbscheiderSkizzeerstellen1},
    {"skizze-sf", &app::TForm1::SchlammfangSkizzeerstellen1},
    {"betriebstagebuch", &app::TForm1::Betriebstagebucherzeugen1},
};

inline const DocumentCommand &OperatingLog = DocumentCommands[5];

inline std::string commandName(const testing::TestParamInfo<DocumentCommand> &info)
{
    std::string name = info.param.kind;
    std::erase(name, '-');
    return name;
}

inline QByteArray projectFixture()
{
    return StartEnv::read(QStringLiteral(SEPIRO_FIXTURES_DIR "/project/alle_fenster.fai"));
}

// Starts the program in `env` and opens the project as "Projekt Öffnen..." does.
inline app::App &startWithProject(StartEnv &env, const QString &projectFile)
{
    app::App &app = env.start();
    env.ui.files.push_back(projectFile);
    app.form1().Laden1.userClick();
    return app;
}

// Runs the command as the user does (the report dialog confirmed as it stands) and
// returns the path it opened, empty unless it opened exactly one.
inline QString runFromMenu(app::App &app, core::ScriptedUi &ui, const DocumentCommand &command)
{
    ui.whileModal = [&app](core::Form &form) {
        if (&form == &app.drucken())
            app.drucken().Button1.userClick();
    };
    ui.clearLog();
    (app.form1().*command.item).userClick();
    ui.whileModal = nullptr;
    const QStringList opened = ui.log().filter(QStringLiteral("open: "));
    return opened.size() == 1 ? opened.front().mid(6) : QString();
}
