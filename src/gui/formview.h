#pragma once

#include "core/form.h"

#include <QDialog>

#include <functional>
#include <type_traits>
#include <typeindex>

class QBoxLayout;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace gui {

using Layout = std::function<void(core::Form &form, QWidget *host)>;
void registerLayoutFor(std::type_index window, Layout layout);

// Arranges the widgets of window class `Window` inside `host`; one per window class. Found by
// the model's own type, so a layout is never handed a model of another class.
template <class Window> void registerLayout(std::function<void(Window &, QWidget *)> layout)
{
    static_assert(std::is_base_of_v<core::Form, Window>);
    registerLayoutFor(typeid(Window), [layout = std::move(layout)](core::Form &form, QWidget *host) {
        layout(static_cast<Window &>(form), host);
    });
}

// Runs a view file's registration of its layouts while the program starts, so adding a window's
// view needs no list elsewhere: `const LayoutsAtStart atStart(registerXView);` at its end.
struct LayoutsAtStart {
    explicit LayoutsAtStart(void (*registerLayouts)()) { registerLayouts(); }
};

// Whether a layout of its own is registered for the window's class.
bool hasLayout(const core::Form &form);

// The dialog of a form model: its registered layout or, for windows without
// one, every control in a labelled column.
class FormDialog : public QDialog {
public:
    explicit FormDialog(core::Form &form, QWidget *parent = nullptr);
    ~FormDialog() override;

    void setVisible(bool visible) override;

protected:
    void reject() override;

private:
    void bindDialogKeys();

    core::Form &m_form;
    QPushButton *m_confirm = nullptr;
    QPushButton *m_cancel = nullptr;
};

// Helpers for layouts.
QWidget *widgetOf(core::Control &control, QWidget *parent);
QTabWidget *makePages(core::PageControl &pages, QWidget *parent);
// Adds "label: widget" rows for the named controls to a two-column grid.
void addRows(QGridLayout *grid, core::Form &form, const QStringList &names, QWidget *parent, int column = 0);
void fillGeneric(core::Form &form, QWidget *host);
// Puts a window's laid-out content in a borderless scroll area that wants the content's
// size; where the screen is smaller (see FormDialog) the content scrolls.
void addScrolled(QBoxLayout *layout, QWidget *inner, QWidget *host);
// Bold whatever look is chosen (a look's style sheet would override a font set directly).
QWidget *bold(QWidget *widget);
// A group box that follows its panel: shown, enabled and painted as the model says.
QGroupBox *panelBox(core::Panel &panel, QWidget *parent);
// A window's heading, bold.
QLabel *headingLabel(const QString &text, QWidget *parent);
// The window's buttons in a row at the bottom right.
void addButtonRow(QBoxLayout *layout, std::initializer_list<core::Button *> buttons, QWidget *parent);

} // namespace gui
