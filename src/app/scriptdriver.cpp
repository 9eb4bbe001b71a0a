/*
 * Runs a line-based scenario against the application's forms through the scripted Ui. It writes
 * results to the out stream and the first error to err. run installs echo and whileModal hooks on
 * the Ui, then runUntil takes lines by the shared cursor m_next and hands each one to execute.
 * execute splits a line into command, target and argument, then queues answers or files on the Ui,
 * prints state, takes a screenshot, or resolves a FORM.CONTROL path and applies a user action.
 * Because whileModal re-enters runUntil with the same cursor, the lines after a modal show run
 * while that window is open.
 */
#include "app/scriptdriver.h"

#include "app/app.h"
#include "core/form.h"
#include "core/scriptedui.h"

namespace app {

namespace {

// Backslashes are escaped first, so the backslashes added for quotes and newlines are not doubled
// again: a"b followed by a newline becomes "a\"b\n".
QString quoted(QString text)
{
    text.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'"', QStringLiteral("\\\""))
        .replace(u'\n', QStringLiteral("\\n"));
    return u'"' + text + u'"';
}

// Undoes script escapes: backslash-n gives a newline, and a backslash before any other character
// keeps just that character, so a\\b gives a\b. A lone backslash at the very end is kept as it is.
QString unescaped(const QString &text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == u'\\' && i + 1 < text.size()) {
            const QChar next = text[++i];
            out += next == u'n' ? QChar(u'\n') : next;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace

ScriptDriver::ScriptDriver(App &app, core::ScriptedUi &ui, QTextStream &out, QTextStream &err)
    : m_app(app)
    , m_ui(ui)
    , m_out(out)
    , m_err(err)
{}

QString ScriptDriver::describe(const QString &formName, const core::Control &c)
{
    // The text is quoted and escaped, so each control always fills exactly one output line; the
    // four booleans are printed as 1 or 0.
    return QStringLiteral("%1.%2 text=%3 index=%4 checked=%5 enabled=%6 visible=%7 color=%8 image=%9")
        .arg(formName, c.name(), quoted(c.text()))
        .arg(c.index())
        .arg(c.checked() ? 1 : 0)
        .arg(c.enabled() ? 1 : 0)
        .arg(c.visible() ? 1 : 0)
        .arg(c.color())
        .arg(c.imageIndex());
}

int ScriptDriver::run(const QStringList &lines)
{
    m_lines = lines;
    m_next = 0;
    m_failed = false;
    // Both hooks capture this, so they are cleared again before run returns. whileModal runs the
    // following lines until the modal form stops showing.
    m_ui.echo = [this](const QString &line) { m_out << line << Qt::endl; };
    m_ui.whileModal = [this](core::Form &form) { runUntil([&form] { return !form.isShowing(); }); };
    // The top level stops only when the lines run out or a line fails.
    runUntil([] { return false; });
    m_ui.echo = nullptr;
    m_ui.whileModal = nullptr;
    return m_failed ? 2 : 0;
}

void ScriptDriver::runUntil(const std::function<bool()> &stop)
{
    // m_next is advanced before execute, so a nested call started by a modal show continues with
    // the next line instead of repeating the line that opened the window. Once m_failed is set,
    // the outer levels stop as well.
    while (!m_failed && m_next < m_lines.size() && !stop())
        execute(m_lines[m_next++]);
}

void ScriptDriver::fail(const QString &message)
{
    if (!m_failed)
        m_err << QStringLiteral("Fehler in Zeile %1: %2").arg(m_next).arg(message) << Qt::endl;
    m_failed = true;
}

core::Control *ScriptDriver::resolve(const QString &path)
{
    const int dot = path.indexOf(u'.');
    const QString formName = path.left(dot);
    core::Form *form = m_app.form(formName);
    // Without a dot, indexOf gives -1 and left(-1) returns the whole path, so the message names
    // all of it. A path that starts with a dot (dot 0) is rejected too.
    if (dot <= 0 || !form) {
        fail(QStringLiteral("unbekanntes Fenster \"%1\"").arg(formName));
        return nullptr;
    }
    core::Control *control = form->control(path.mid(dot + 1));
    if (!control)
        fail(QStringLiteral("unbekanntes Steuerelement \"%1\"").arg(path));
    return control;
}

void ScriptDriver::execute(const QString &rawLine)
{
    const QString line = rawLine.trimmed();
    // Blank lines and lines starting with # are skipped.
    if (line.isEmpty() || line.startsWith(u'#'))
        return;
    // The line is split on single spaces, and the argument keeps everything after the target: "set
    // F.C hello world" gives argument "hello world".
    const QString command = line.section(u' ', 0, 0);
    const QString target = line.section(u' ', 1, 1);
    const QString argument = line.section(u' ', 2);

    if (command == u"answer") {
        static const QStringList names = {QStringLiteral("Yes"), QStringLiteral("No"),
                                          QStringLiteral("Cancel"), QStringLiteral("OK")};
        // The position in this list is cast to core::Answer, so the list's order decides which
        // value each word selects.
        const auto i = names.indexOf(target);
        if (i < 0)
            return fail(QStringLiteral("unbekannte Antwort \"%1\"").arg(target));
        m_ui.answers.push_back(static_cast<core::Answer>(i));
        return;
    }
    if (command == u"file") {
        // Everything after the command is taken, so paths with spaces work; a bare "file" queues
        // an empty string.
        m_ui.files.push_back(line.section(u' ', 1));
        return;
    }
    if (command == u"dump") {
        for (core::Form *form : m_app.forms()) {
            for (core::Control *c : form->controls())
                m_out << describe(form->className(), *c) << Qt::endl;
        }
        for (const QString &value : m_app.inspection().values())
            m_out << value << Qt::endl;
        return;
    }
    if (command == u"screenshot") {
        core::Form *form = m_app.form(target);
        if (!form)
            return fail(QStringLiteral("unbekanntes Fenster \"%1\"").arg(target));
        if (argument.isEmpty())
            return fail(QStringLiteral("screenshot braucht einen Dateinamen"));
        // screenshot stays empty unless the host program assigns it.
        if (!screenshot)
            return fail(QStringLiteral("screenshot ist hier nicht möglich"));
        const QString error = screenshot(*form, argument);
        if (!error.isEmpty())
            return fail(error);
        m_out << QStringLiteral("screenshot: %1 %2").arg(target, argument) << Qt::endl;
        return;
    }
    static const QStringList controlCommands = {QStringLiteral("set"), QStringLiteral("select"),
                                                QStringLiteral("check"), QStringLiteral("click"),
                                                QStringLiteral("print")};
    // Unknown commands are rejected here, before resolve, so they are reported as commands rather
    // than as unknown windows.
    if (!controlCommands.contains(command))
        return fail(QStringLiteral("unbekannter Befehl \"%1\"").arg(command));
    core::Control *control = resolve(target);
    if (!control)
        return;

    bool done = true;
    if (command == u"print") {
        // print names the form by the script's form part, whereas dump uses the form's className.
        m_out << describe(target.section(u'.', 0, 0), *control) << Qt::endl;
    } else if (command == u"set") {
        done = control->userSetText(unescaped(argument));
    } else if (command == u"select") {
        bool ok = false;
        const int index = argument.toInt(&ok);
        // When the argument is not a number, toInt clears ok and userSelect is never called.
        done = ok && control->userSelect(index);
    } else if (command == u"check") {
        // Only the exact arguments 1 and 0 are accepted.
        done = (argument == u"1" || argument == u"0") && control->userCheck(argument == u"1");
    } else {
        done = control->userClick();
    }
    // Every refused user action, and every bad select or check argument, ends in this one message.
    if (!done)
        fail(QStringLiteral(
                 "\"%1 %2\" ist hier nicht möglich (Steuerelement gesperrt, unsichtbar oder von anderer Art)")
                 .arg(command, target));
}

} // namespace app
