/*
 * Declares QtUi, the core::Ui port carried out with Qt dialogs, which holds the main window and
 * the progress dialog through QPointer so either may be destroyed without leaving a dangling
 * pointer.
 */
#pragma once

#include "core/ui.h"

#include <QPointer>

class QWidget;
class QProgressDialog;

namespace gui {

// The Ui port with real Qt dialogs.
class QtUi : public core::Ui {
public:
    // Until this is called, a dialog opened while no modal window is active gets no parent.
    void setMainWindow(QWidget *window) { m_main = window; }

    void message(const QString &text, const QString &caption, core::MessageKind kind) override;
    core::Answer question(const QString &text, const QString &caption, core::Buttons buttons,
                          core::MessageKind kind) override;
    void showModal(core::Form &form) override;
    QString openFileName(const QString &title, const QString &filter, const QString &folder) override;
    QString saveFileName(const QString &title, const QString &filter, const QString &folder,
                         bool confirmOverwrite) override;
    QString folderName(const QString &title, const QString &folder) override;
    void progressShow(const QString &caption, const QString &text, int maximum) override;
    void progressSet(int position) override;
    void progressHide() override;
    void setWaitCursor(bool on) override;
    void pause(int milliseconds) override;
    void showFor(core::Form &form, int milliseconds) override;
    bool openWithDefaultApplication(const QString &path) override;
    bool printDocument(const QString &path) override;
    bool openUrl(const QString &url) override;

    // Used as the window title of message and question boxes called with an empty caption.
    static QString applicationTitle()
    {
        return QStringLiteral("Sepiro 4040 - Generalinspektion nach DIN4040-100");
    }

private:
    QWidget *parentWidget() const;

    QPointer<QWidget> m_main;
    QPointer<QProgressDialog> m_progress;
};

} // namespace gui
