#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include <functional>

namespace core {
class Control;
class Form;
class ScriptedUi;
} // namespace core

namespace app {

class App;

// Runs a plain-text scenario against the form models through the scripted Ui:
//   set FORM.CONTROL TEXT | select FORM.CONTROL N | check FORM.CONTROL 1|0 | click FORM.CONTROL
//   answer Yes|No|Cancel|OK | file [PATH] | print FORM.CONTROL | dump | screenshot FORM FILE.png
// A modal show runs the following lines while its window is open.
class ScriptDriver {
public:
    ScriptDriver(App &app, core::ScriptedUi &ui, QTextStream &out, QTextStream &err);

    // 0 when every line ran, 2 on the first error (reported on err with its line number).
    int run(const QStringList &lines);

    static QString describe(const QString &formName, const core::Control &control);

    // Draws a window in its current state into a PNG file; returns an error text, empty on
    // success. Set by the program that has windows to draw.
    std::function<QString(core::Form &form, const QString &path)> screenshot;

private:
    void runUntil(const std::function<bool()> &stop);
    void execute(const QString &line);
    core::Control *resolve(const QString &path);
    void fail(const QString &message);

    App &m_app;
    core::ScriptedUi &m_ui;
    QTextStream &m_out;
    QTextStream &m_err;
    QStringList m_lines;
    int m_next = 0;
    bool m_failed = false;
};

} // namespace app
