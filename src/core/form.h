#pragma once

#include "core/controls.h"
#include "core/ui.h"

#include <QString>

#include <exception>
#include <functional>
#include <vector>

namespace core {

// The message for an exception no handler expected; shown at the user action that
// started it, so the program and the inspection in it stay alive.
QString unexpectedFailure(const std::exception &error);

// Base of every window's model: its class name ("TForm1"), caption, controls
// registered by name in declaration order, and the modal show/close cycle.
// Controls are members of the derived class and register themselves here.
class Form {
public:
    Form(Ui &ui, QString className, QString caption);
    virtual ~Form() = default;
    Form(const Form &) = delete;
    Form &operator=(const Form &) = delete;

    const QString &className() const { return m_className; }
    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);
    Ui &ui() const { return m_ui; }

    const std::vector<Control *> &controls() const { return m_controls; }
    Control *control(const QString &name) const;
    // The control of that name, which must exist and be a T: a name that does not fit its
    // kind is a programming error and stops the program with both names.
    template <class T> T &controlAs(const QString &name) const
    {
        T *found = dynamic_cast<T *>(control(name));
        if (!found)
            missingControl(name);
        return *found;
    }

    // Shows the window modally through the Ui and returns when it closed.
    void showModal();
    bool isShowing() const { return m_showing; }
    // Called by the Ui when the window appears; runs the window's show handler.
    void shown();
    // Closes the window (the modal show returns).
    void close();
    // Called by the Ui when the user closes the window by its frame; false keeps it open.
    virtual bool canClose() { return true; }

    // Observers for the view: caption change and close request.
    void setCaptionObserver(std::function<void()> observer) { m_captionObserver = std::move(observer); }
    void setCloseObserver(std::function<void()> observer) { m_closeObserver = std::move(observer); }

protected:
    virtual void FormShow() {}

private:
    [[noreturn]] void missingControl(const QString &name) const;
    friend class Control;
    void registerControl(Control *control) { m_controls.push_back(control); }

    Ui &m_ui;
    QString m_className;
    QString m_caption;
    std::vector<Control *> m_controls;
    bool m_showing = false;
    std::function<void()> m_captionObserver;
    std::function<void()> m_closeObserver;
};

} // namespace core
