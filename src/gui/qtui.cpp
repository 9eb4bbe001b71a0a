/*
 * Implements the core::Ui port with Qt: message and question boxes, file and folder dialogs, a
 * progress dialog, the wait cursor, timed pauses, and handing files and links to the desktop.
 * Dialogs are parented on parentWidget(), the active modal window if there is one, else the main
 * window, so a box opened from a modal form stays above it. Model forms are shown through
 * FormDialog, with form.shown() before and form.close() after. The progress dialog is made once
 * and reused by later progressShow calls.
 */
#include "gui/qtui.h"

#include "gui/documentprint.h"
#include "gui/formview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QProgressDialog>
#include <QTimer>
#include <QUrl>

namespace gui {

namespace {

// "Name|*.a|Other|*.b" (the filter form the models use) as a Qt file-dialog filter.
QString qtFilter(const QString &filter)
{
    // Parts come in name and pattern pairs; a ';' list of patterns becomes a space-separated one.
    // Example: "Images|*.jpg;*.png|All|*.*" gives "Images (*.jpg *.png);;All (*.*)". A trailing
    // odd part is dropped, and text with no pair is passed through unchanged.
    const QStringList parts = filter.split(u'|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        out << QStringLiteral("%1 (%2)").arg(parts[i], QString(parts[i + 1]).replace(u';', u' '));
    return out.isEmpty() ? filter : out.join(QStringLiteral(";;"));
}

} // namespace

QWidget *QtUi::parentWidget() const
{
    QWidget *active = QApplication::activeModalWidget();
    // m_main is a QPointer, so once the main window is gone this gives nullptr and the dialog has
    // no parent.
    return active ? active : m_main.data();
}

void QtUi::message(const QString &text, const QString &caption, core::MessageKind kind)
{
    QMessageBox box(parentWidget());
    // An empty caption falls back to the program's title.
    box.setWindowTitle(caption.isEmpty() ? applicationTitle() : caption);
    box.setText(text);
    switch (kind) {
    // A plain message tells the inspector about an input to mend: a warning, like the others of its kind.
    case core::MessageKind::Plain:
    case core::MessageKind::Warning: box.setIcon(QMessageBox::Warning); break;
    case core::MessageKind::Error: box.setIcon(QMessageBox::Critical); break;
    case core::MessageKind::Information: box.setIcon(QMessageBox::Information); break;
    case core::MessageKind::Confirmation: box.setIcon(QMessageBox::Question); break;
    }
    box.exec();
}

core::Answer QtUi::question(const QString &text, const QString &caption, core::Buttons buttons,
                            core::MessageKind)
{
    QMessageBox box(parentWidget());
    box.setWindowTitle(caption.isEmpty() ? applicationTitle() : caption);
    box.setText(text);
    box.setIcon(QMessageBox::Question);
    switch (buttons) {
    case core::Buttons::OK: box.setStandardButtons(QMessageBox::Ok); break;
    case core::Buttons::OKCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case core::Buttons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case core::Buttons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    }
    // button() gives nullptr for a button the box does not have, so only the buttons shown get
    // German texts.
    const std::pair<QMessageBox::StandardButton, const char *> german[] = {
        {QMessageBox::Yes, "Ja"}, {QMessageBox::No, "Nein"}, {QMessageBox::Cancel, "Abbrechen"}};
    for (const auto &[button, text] : german) {
        if (QAbstractButton *b = box.button(button))
            b->setText(QString::fromUtf8(text));
    }
    // Any other result, such as closing the box with Escape, counts as Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes: return core::Answer::Yes;
    case QMessageBox::No: return core::Answer::No;
    case QMessageBox::Ok: return core::Answer::OK;
    default: return core::Answer::Cancel;
    }
}

void QtUi::showModal(core::Form &form)
{
    FormDialog dialog(form, parentWidget());
    // shown() may already close the form; then isShowing is false and no dialog runs, but close()
    // still follows either way.
    form.shown();
    if (form.isShowing())
        dialog.exec();
    form.close();
}

QString QtUi::openFileName(const QString &title, const QString &filter, const QString &folder)
{
    return QFileDialog::getOpenFileName(parentWidget(), title, folder, qtFilter(filter));
}

QString QtUi::saveFileName(const QString &title, const QString &filter, const QString &folder,
                           bool confirmOverwrite)
{
    return QFileDialog::getSaveFileName(parentWidget(), title, folder, qtFilter(filter), nullptr,
                                        confirmOverwrite ? QFileDialog::Options()
                                                         : QFileDialog::DontConfirmOverwrite);
}

QString QtUi::folderName(const QString &title, const QString &folder)
{
    return QFileDialog::getExistingDirectory(parentWidget(), title, folder);
}

void QtUi::progressShow(const QString &caption, const QString &text, int maximum)
{
    // Made on the first call only: no cancel button, shown at once, modal to the whole
    // application.
    if (!m_progress) {
        m_progress = new QProgressDialog(parentWidget());
        m_progress->setCancelButton(nullptr);
        m_progress->setMinimumDuration(0);
        m_progress->setWindowModality(Qt::ApplicationModal);
    }
    m_progress->setWindowTitle(caption);
    m_progress->setLabelText(text);
    m_progress->setRange(0, maximum);
    m_progress->setValue(0);
    m_progress->show();
    // Non-input events are handled so the dialog paints while the caller keeps working in this
    // thread, with no clicks reaching other windows.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtUi::progressSet(int position)
{
    // Does nothing before the first progressShow.
    if (m_progress) {
        m_progress->setValue(position);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void QtUi::progressHide()
{
    // Hidden, not deleted, so the next progressShow reuses it.
    if (m_progress)
        m_progress->hide();
}

void QtUi::setWaitCursor(bool on)
{
    // Qt stacks override cursors, so each call with true needs its own call with false.
    if (on)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtUi::pause(int milliseconds)
{
    // A local loop the timer quits: timers and painting go on, user input is held back.
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void QtUi::showFor(core::Form &form, int milliseconds)
{
    FormDialog window(form);
    // No parent and a frameless splash-screen window; shown without exec, it stays up only for the
    // pause before the form closes.
    window.setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    form.shown();
    window.show();
    pause(milliseconds);
    form.close();
}

bool QtUi::openWithDefaultApplication(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool QtUi::printDocument(const QString &path)
{
    return gui::printDocument(parentWidget(), path);
}

bool QtUi::openUrl(const QString &url)
{
    return QDesktopServices::openUrl(QUrl(url));
}

} // namespace gui
