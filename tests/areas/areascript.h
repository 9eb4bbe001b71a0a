#pragma once

#include "app/app.h"
#include "app/scriptdriver.h"
#include "core/scriptedui.h"
#include "fakes/standardtexts.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <gtest/gtest.h>

// Runs a scenario of tests/fixtures/scripts/ against a fresh App with the
// default class and deadline texts; the output lines, or the error text.
inline QStringList runAreaScript(const QString &name, const QString &settingsFolder)
{
    core::ScriptedUi ui;
    app::App app(ui);
    app.inspection().context.SettingsFolder = settingsFolder;
    useStandardTexts(app.inspection().context);
    QFile file(QStringLiteral(SEPIRO_FIXTURES_DIR "/scripts/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read ") + file.fileName()};
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    app::ScriptDriver driver(app, ui, outStream, errStream);
    if (driver.run(QString::fromUtf8(file.readAll()).split(u'\n')) != 0)
        return {err};
    return out.split(u'\n', Qt::SkipEmptyParts);
}

// Each expected text must appear in an output line, in this order.
inline void expectInOrder(const QStringList &out, const QStringList &expected)
{
    qsizetype line = 0;
    for (const QString &text : expected) {
        while (line < out.size() && !out[line].contains(text))
            ++line;
        if (line == out.size()) {
            ADD_FAILURE() << "missing in order: " << text.toStdString() << "\noutput:\n"
                          << out.join(u'\n').toStdString();
            return;
        }
        ++line;
    }
}
