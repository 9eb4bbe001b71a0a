#pragma once

#include "app/app.h"
#include "app/form1.h"
#include "app/scriptdriver.h"
#include "core/scriptedui.h"
#include "project/projectcontent.h"
#include "project/projectlines.h"
#include "project/projectstate.h"

#include "app/startenv.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTextStream>

#include <gtest/gtest.h>

#include <map>

// A scripted Ui that also remembers the name a save dialog proposed.
class ProposingUi : public core::ScriptedUi {
public:
    QString saveFileName(const QString &title, const QString &filter, const QString &folder,
                         bool confirmOverwrite) override
    {
        proposals << folder;
        return ScriptedUi::saveFileName(title, filter, folder, confirmOverwrite);
    }
    QStringList proposals;
};

// One home folder shared by several program runs, as an inspector's laptop is: each
// run starts a fresh App there with its own scripted Ui.
class ProjectHome {
public:
    QString path(const QString &relative) const { return m_env.path(relative); }
    QString projectFile(const QString &name = QStringLiteral("Mensa.fai")) const { return path(name); }
    QString photoFolder() const { return path(QStringLiteral("Documents/Veltrion/Sepyro-4040 Fotos")); }

    // `answers` answer the questions of start-up (the recovery offer).
    app::App &start(app::StartOptions options = {}, std::deque<core::Answer> answers = {})
    {
        m_apps.clear();
        m_uis.clear();
        m_uis.push_back(std::make_unique<ProposingUi>());
        m_uis.back()->answers = std::move(answers);
        m_apps.push_back(std::make_unique<app::App>(*m_uis.back(), std::move(options)));
        app().form1().shown();
        ui().clearLog();
        return app();
    }
    app::App &app() const { return *m_apps.back(); }
    ProposingUi &ui() const { return *m_uis.back(); }

    // Runs scenario lines; the error text, empty when every line ran.
    QString run(const QStringList &lines) const
    {
        QString out, err;
        QTextStream o(&out), e(&err);
        app::ScriptDriver driver(app(), ui(), o, e);
        return driver.run(lines) == 0 ? QString() : err;
    }
    QString runFixture(const QString &name) const
    {
        QFile f(QStringLiteral(SEPIRO_FIXTURES_DIR "/scripts/") + name);
        if (!f.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read ") + f.fileName();
        return run(QString::fromUtf8(f.readAll()).split(u'\n'));
    }

    bool saveAs(const QString &file) const
    {
        ui().files.push_back(file);
        app().form1().Speichern1.userClick();
        return QFile::exists(file);
    }
    // Opens from the menu; changes of the project open before are given up.
    void open(const QString &file) const
    {
        if (project::isModified(app().sources()))
            ui().answers.push_back(core::Answer::No);
        ui().files.push_back(file);
        app().form1().Laden1.userClick();
    }

private:
    StartEnv m_env;
    std::vector<std::unique_ptr<ProposingUi>> m_uis;
    std::vector<std::unique_ptr<app::App>> m_apps;
};

inline QByteArray jpegOf(QSize size, QRgb color, const char *format = "jpeg")
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

inline QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QStringList fileLines(const QString &path)
{
    QString text = QString::fromLatin1(readBytes(path));
    QStringList lines = text.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// Every value of the line table as the project file would hold it, by line.
inline std::map<int, QString> lineValues(const app::App &app)
{
    std::map<int, QString> values;
    for (const project::LineSpec &spec : project::controlLines())
        values[spec.line] = project::valueOf(project::controlOf(app.sources(), spec), spec.code);
    return values;
}
