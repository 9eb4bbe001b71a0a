#pragma once

#include "app/app.h"
#include "app/form1.h"
#include "calc/forms/bautechnikfa.h"
#include "calc/forms/bautechniksf.h"
#include "core/scriptedui.h"
#include "documents/forms/drucken.h"
#include "startenv.h"

#include <QBuffer>
#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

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

// The fixture project with the photos and attached documents it names, saved again with
// the separator built like the sludge trap: no sketch template is declared for the
// fixture's separator.
inline QString sketchableProject(StartEnv &env)
{
    env.write(env.path(QStringLiteral("fixture.fai")), projectFixture());
    const QString folder = env.path(QStringLiteral("Documents/Veltrion/Sepyro-4040 Fotos/fixture.fai/"));
    for (const char *attached : {"Kombi2.pdf", "Fett 1.pdf", "Leitung10.pdf", "Plan.pdf"})
        env.write(folder + QString::fromUtf8(attached), "%PDF-1.4\n%%EOF\n");
    QImage photo(320, 240, QImage::Format_RGB32);
    photo.fill(qRgb(40, 120, 200));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    photo.save(&buffer, "JPEG");
    for (const char *name : {"0001.jpg", "0003.jpg", "0012.jpg"}) {
        env.write(folder + QStringLiteral("Print_") + QString::fromLatin1(name), jpeg);
        env.write(folder + QStringLiteral("Full_") + QString::fromLatin1(name), jpeg);
    }
    app::App &app = startWithProject(env, env.path(QStringLiteral("fixture.fai")));
    calc::TBautechnik &separator = app.bautechnikFA();
    for (core::Control *c : app.bautechnikSF().controls()) {
        if (c->kind() == core::ControlKind::CheckBox)
            separator.controlAs<core::CheckBox>(c->name()).setChecked(c->checked());
    }
    separator.Anzahl.setIndex(app.bautechnikSF().Anzahl.index());
    separator.Berechnen();
    env.ui.files.push_back(env.path(QStringLiteral("A.fai")));
    app.form1().Speichern1.userClick();
    EXPECT_TRUE(QFile::exists(env.path(QStringLiteral("A.fai")))) << env.ui.log().join(u'\n').toStdString();
    return env.path(QStringLiteral("A.fai"));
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
