#pragma once

#include "app/app.h"
#include "app/form1.h"
#include "core/scriptedui.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

// A home folder of its own for every test: the settings, documents and program
// folders of one start-up, and the App started there.
class StartEnv {
public:
    StartEnv()
    {
        qputenv("HOME", m_home.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_home.path() + "/.config").toUtf8());
        qputenv("XDG_DATA_HOME", (m_home.path() + "/.local/share").toUtf8());
        qputenv("SEPIRO_PROGRAM_FOLDER", SEPIRO_STAGE_DIR);
    }

    QString path(const QString &relative) const { return m_home.path() + u'/' + relative; }
    QString userFile() const { return path(QStringLiteral(".config/Veltrion/Sepyro-4040/Sepira4040.ini")); }
    QString machineFile() const
    {
        return path(QStringLiteral(".local/share/Veltrion/ProductIDSepiro4040.ini"));
    }

    void write(const QString &file, const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(file).path());
        QFile f(file);
        if (f.open(QIODevice::WriteOnly))
            f.write(bytes);
    }

    static QByteArray read(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Creates every window and runs the main window's first show.
    app::App &start(app::StartOptions options = {})
    {
        m_app = std::make_unique<app::App>(ui, std::move(options));
        m_app->form1().shown();
        return *m_app;
    }

    core::ScriptedUi ui;

private:
    QTemporaryDir m_home;
    std::unique_ptr<app::App> m_app;
};
