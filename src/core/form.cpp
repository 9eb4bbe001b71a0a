/*
 * Keeps a window's controls in registration order, looks them up by name and tracks the show/close
 * cycle that the Ui drives; caption and close changes reach the view through observers, and an
 * exception from the show handler becomes an error message.
 */
#include "core/form.h"

#include "core/formats.h"

#include <new>

namespace core {

Form::Form(Ui &ui, QString className, QString caption)
    : m_ui(ui)
    , m_className(std::move(className))
    , m_caption(std::move(caption))
{}

void Form::setCaption(const QString &caption)
{
    // Setting the same caption again does not notify the view.
    if (caption == m_caption)
        return;
    m_caption = caption;
    if (m_captionObserver)
        m_captionObserver();
}

Control *Form::control(const QString &name) const
{
    for (Control *c : m_controls) {
        if (c->name() == name)
            return c;
    }
    return nullptr;
}

void Form::missingControl(const QString &name) const
{
    qFatal("%s hat kein passendes Steuerelement %s", qPrintable(m_className), qPrintable(name));
}

void Form::showModal()
{
    m_ui.showModal(*this);
}

void Form::shown()
{
    // Set before the handler runs so that a FormShow calling close() actually closes the window.
    m_showing = true;
    try {
        FormShow();
    } catch (const ConversionError &e) {
        m_ui.message(e.message(), {}, MessageKind::Error);
    } catch (const std::exception &e) {
        m_ui.message(unexpectedFailure(e), {}, MessageKind::Error);
    }
}

QString unexpectedFailure(const std::exception &error)
{
    if (dynamic_cast<const std::bad_alloc *>(&error))
        return QStringLiteral(
            "Der Arbeitsspeicher reicht für diese Aktion nicht aus. Sie wurde abgebrochen.");
    return QStringLiteral("Die Aktion wurde wegen eines unerwarteten Fehlers abgebrochen: %1")
        .arg(QString::fromLocal8Bit(error.what()));
}

void Form::close()
{
    // A second close, or one before shown(), notifies nothing.
    if (!m_showing)
        return;
    m_showing = false;
    if (m_closeObserver)
        m_closeObserver();
}

void Ui::showFor(Form &form, int milliseconds)
{
    form.shown();
    pause(milliseconds);
    form.close();
}

} // namespace core
