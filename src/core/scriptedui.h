#pragma once

#include "core/ui.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>

namespace core {

// The Ui of tests and batch runs: records every interaction as one line
// ("message: TEXT", "question: TEXT -> Yes", "show: TDrucken", ...) and answers
// questions and file dialogs from queues. A question with an empty queue takes
// its default answer (the first button).
class ScriptedUi : public Ui {
public:
    void message(const QString &text, const QString &caption, MessageKind kind) override;
    Answer question(const QString &text, const QString &caption, Buttons buttons, MessageKind kind) override;
    void showModal(Form &form) override;
    QString openFileName(const QString &title, const QString &filter, const QString &folder) override;
    QString saveFileName(const QString &title, const QString &filter, const QString &folder,
                         bool confirmOverwrite) override;
    QString folderName(const QString &title, const QString &folder) override;
    void progressShow(const QString &caption, const QString &text, int maximum) override;
    void progressSet(int position) override;
    void progressHide() override;
    void setWaitCursor(bool on) override;
    void pause(int milliseconds) override;
    bool openWithDefaultApplication(const QString &path) override;
    bool printDocument(const QString &path) override;
    bool openUrl(const QString &url) override;

    // Prepared answers.
    std::deque<Answer> answers;
    std::deque<QString> files; // an empty entry cancels the dialog
    bool canOpenFiles = true;

    // Runs while a modal form is open: the script driver executes its following
    // lines here, a test fills the dialog. The show returns when it comes back.
    std::function<void(Form &)> whileModal;
    // Receives every recorded line as it happens.
    std::function<void(const QString &)> echo;

    const QStringList &log() const { return m_log; }
    QStringList messages() const; // the texts of the message boxes only
    void clearLog() { m_log.clear(); }
    bool waitCursor() const { return m_waitCursor; }
    bool progressVisible() const { return m_progressVisible; }
    int progressPosition() const { return m_progressPosition; }
    const QString &lastCaption() const { return m_lastCaption; }

    static QString answerName(Answer answer);

private:
    void record(const QString &line);
    QString nextFile(const QString &kind);

    QStringList m_log;
    QString m_lastCaption;
    bool m_waitCursor = false;
    bool m_progressVisible = false;
    int m_progressPosition = 0;
};

} // namespace core
