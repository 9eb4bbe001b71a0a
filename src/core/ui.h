#pragma once

#include <QString>

namespace core {

class Form;

enum class Answer { Yes, No, Cancel, OK };
enum class MessageKind { Plain, Information, Warning, Error, Confirmation };
enum class Buttons { OK, YesNo, YesNoCancel, OKCancel };

// Every interaction with the user goes through this port: the Qt implementation
// shows real dialogs, the scripted one records them and answers from a queue.
class Ui {
public:
    virtual ~Ui() = default;

    virtual void message(const QString &text, const QString &caption = {},
                         MessageKind kind = MessageKind::Plain) = 0;
    virtual Answer question(const QString &text, const QString &caption, Buttons buttons,
                            MessageKind kind = MessageKind::Confirmation) = 0;

    // Shows the form modally and returns when it is closed.
    virtual void showModal(Form &form) = 0;

    // An empty result means the user cancelled.
    virtual QString openFileName(const QString &title, const QString &filter, const QString &folder) = 0;
    virtual QString saveFileName(const QString &title, const QString &filter, const QString &folder,
                                 bool confirmOverwrite) = 0;
    virtual QString folderName(const QString &title, const QString &folder) = 0;

    virtual void progressShow(const QString &caption, const QString &text, int maximum) = 0;
    virtual void progressSet(int position) = 0;
    virtual void progressHide() = 0;

    virtual void setWaitCursor(bool on) = 0;
    virtual void pause(int milliseconds) = 0;

    // Shows a window without waiting for the user, for the given time (the splash window).
    virtual void showFor(Form &form, int milliseconds);

    // False when no program could be started for the file.
    virtual bool openWithDefaultApplication(const QString &path) = 0;

    // Prints a PDF or picture file after the user chose a printer in a print dialog.
    // False when the file could not be printed; a cancelled dialog is no failure.
    virtual bool printDocument(const QString &path) = 0;

    // Hands a link (mailto:, https:) to the desktop; false when nothing takes it.
    virtual bool openUrl(const QString &url) = 0;
};

// Sets the wait cursor for its lifetime, so every return path restores it.
class WaitCursor {
public:
    explicit WaitCursor(Ui &ui)
        : m_ui(ui)
    {
        m_ui.setWaitCursor(true);
    }
    ~WaitCursor() { m_ui.setWaitCursor(false); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    Ui &m_ui;
};

} // namespace core
