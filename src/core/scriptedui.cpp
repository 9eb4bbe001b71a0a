/*
 * Implements the scripted Ui. Each call appends one line to the log through record, which also
 * hands the line to echo when it is set. Questions and file dialogs take their answers from the
 * front of the public answers and files queues. A modal form is shown, handed to whileModal while
 * it is still showing, and then closed, so a script or test drives the dialog from inside
 * showModal. Progress, wait cursor and last caption are only stored, for a test to read back.
 */
#include "core/scriptedui.h"

#include "core/form.h"

namespace core {

QString ScriptedUi::answerName(Answer answer)
{
    switch (answer) {
    case Answer::Yes: return QStringLiteral("Yes");
    case Answer::No: return QStringLiteral("No");
    case Answer::Cancel: return QStringLiteral("Cancel");
    case Answer::OK: return QStringLiteral("OK");
    }
    // Reached only for a value outside the four enumerators; it yields an empty name.
    return {};
}

void ScriptedUi::record(const QString &line)
{
    m_log << line;
    if (echo)
        echo(line);
}

void ScriptedUi::message(const QString &text, const QString &caption, MessageKind)
{
    m_lastCaption = caption;
    record(QStringLiteral("message: ") + text);
}

Answer ScriptedUi::question(const QString &text, const QString &caption, Buttons buttons, MessageKind)
{
    m_lastCaption = caption;
    // Default for an empty queue: OK for OK and OKCancel boxes, Yes for any other button set. A
    // queued answer is returned even when the buttons do not offer it.
    Answer answer = (buttons == Buttons::OK || buttons == Buttons::OKCancel) ? Answer::OK : Answer::Yes;
    if (!answers.empty()) {
        answer = answers.front();
        answers.pop_front();
    }
    record(QStringLiteral("question: %1 -> %2").arg(text, answerName(answer)));
    return answer;
}

void ScriptedUi::showModal(Form &form)
{
    record(QStringLiteral("show: ") + form.className());
    form.shown();
    // A form that closed itself in shown() skips whileModal; close is called in every case.
    if (whileModal && form.isShowing())
        whileModal(form);
    form.close();
}

QString ScriptedUi::nextFile(const QString &kind)
{
    QString path;
    if (!files.empty()) {
        path = files.front();
        files.pop_front();
    }
    // An exhausted queue and an empty entry both cancel the dialog and are logged as
    // "(abgebrochen)".
    record(QStringLiteral("%1: %2").arg(kind, path.isEmpty() ? QStringLiteral("(abgebrochen)") : path));
    return path;
}

QString ScriptedUi::openFileName(const QString &, const QString &, const QString &)
{
    return nextFile(QStringLiteral("file"));
}

QString ScriptedUi::saveFileName(const QString &, const QString &, const QString &, bool)
{
    return nextFile(QStringLiteral("file"));
}

QString ScriptedUi::folderName(const QString &, const QString &)
{
    return nextFile(QStringLiteral("folder"));
}

void ScriptedUi::progressShow(const QString &caption, const QString &text, int)
{
    m_progressVisible = true;
    // Each new progress display starts at position 0; the maximum is not kept.
    m_progressPosition = 0;
    record(QStringLiteral("progress: %1 - %2").arg(caption, text));
}

void ScriptedUi::progressSet(int position)
{
    m_progressPosition = position;
}

void ScriptedUi::progressHide()
{
    m_progressVisible = false;
}

void ScriptedUi::setWaitCursor(bool on)
{
    m_waitCursor = on;
}

void ScriptedUi::pause(int) {}

bool ScriptedUi::openWithDefaultApplication(const QString &path)
{
    record(QStringLiteral("open: ") + path);
    // canOpenFiles lets a test act as if no viewer were present.
    return canOpenFiles;
}

bool ScriptedUi::printDocument(const QString &path)
{
    record(QStringLiteral("print: ") + path);
    // Printing reports success whatever canOpenFiles says.
    return true;
}

bool ScriptedUi::openUrl(const QString &url)
{
    record(QStringLiteral("open: ") + url);
    return canOpenFiles;
}

QStringList ScriptedUi::messages() const
{
    QStringList out;
    for (const QString &line : m_log) {
        // The prefix "message: " has 9 characters, so mid(9) leaves the box text; question and
        // other lines are skipped.
        if (line.startsWith(QStringLiteral("message: ")))
            out << line.mid(9);
    }
    return out;
}

} // namespace core
