/*
 * Holds the state of form controls. Each control registers with its owning form on construction,
 * keeps its own value and flags, and reports every real change through changed() to an observer.
 * Program setters update the value and, for some controls, fire the matching handler directly. The
 * user* methods mimic input, refuse disabled controls and route handlers through userAction, which
 * turns ConversionError and other std::exception failures into an error message on the form's ui
 * instead of letting them escape. Option buttons scan the form's control list to keep one checked
 * per group.
 */
#include "core/controls.h"

#include "core/form.h"
#include "core/formats.h"

namespace core {

// ---- Control

Control::Control(Form *owner, QString name, ControlKind kind, int defaultColor)
    : m_form(owner)
    , m_name(std::move(name))
    , m_kind(kind)
    , m_color(defaultColor)
{
    // owner is dereferenced, so every control needs a form; registration lets the form enumerate
    // it, as OptionButton::setChecked does.
    owner->registerControl(this);
}

void Control::setEnabled(bool on)
{
    // Setters notify only on a real change, so repeated calls cause no redraw.
    if (on != m_enabled) {
        m_enabled = on;
        changed();
    }
}

void Control::setVisible(bool on)
{
    if (on != m_visible) {
        m_visible = on;
        changed();
    }
}

void Control::setColor(int color)
{
    if (color != m_color) {
        m_color = color;
        changed();
    }
}

void Control::changed() const
{
    // Without an observer, changes are only stored.
    if (m_observer)
        m_observer();
}

void Control::run(const Handler &handler)
{
    // Empty handlers are skipped, so unset events need no check by callers.
    if (handler)
        handler();
}

void Control::userAction(const Handler &handler) const
{
    // A handler that throws midway keeps whatever it already changed, while the user only sees the
    // message; eingabe's ConversionError text is shown as it stands.
    try {
        run(handler);
    } catch (const ConversionError &e) {
        m_form->ui().message(e.message(), {}, MessageKind::Error);
    } catch (const std::exception &e) {
        // Other exceptions get their text through unexpectedFailure.
        m_form->ui().message(unexpectedFailure(e), {}, MessageKind::Error);
    }
}

// ---- TextField

TextField::TextField(Form *owner, QString name, QString text)
    : TextField(owner, std::move(name), std::move(text), ControlKind::TextField)
{}

TextField::TextField(Form *owner, QString name, QString text, ControlKind kind)
    : Control(owner, std::move(name), kind, Colors::Window)
    , m_text(std::move(text))
{}

void TextField::setText(const QString &text)
{
    // onChange fires for program writes too, not only for typing, but never when the text is
    // unchanged.
    if (text == m_text)
        return;
    m_text = text;
    changed();
    run(onChange);
}

void TextField::userType(const QString &text)
{
    // A positive maxLength cuts typed text, e.g. 3 turns "12345" into "123"; 0 means no limit.
    const QString accepted = m_maxLength > 0 ? text.left(m_maxLength) : text;
    // setText runs inside userAction so an exception from onChange is reported rather than
    // propagated.
    userAction([this, accepted] { setText(accepted); });
}

bool TextField::userSetText(const QString &text)
{
    // Returns false without any events for a disabled or read-only field.
    if (!enabled() || m_readOnly)
        return false;
    // Enter, type and exit run in this order around the edit.
    userEnter();
    userType(text);
    userExit();
    return true;
}

// ---- CheckedTextField

CheckedTextField::CheckedTextField(Form *owner, QString name, QString text)
    : TextField(owner, std::move(name), std::move(text), ControlKind::CheckedTextField)
{}

void CheckedTextField::setChecked(bool on)
{
    if (on == m_checked)
        return;
    m_checked = on;
    changed();
    // onClick follows the state change, so handlers read the new checked value.
    run(onClick);
}

bool CheckedTextField::userCheck(bool on)
{
    if (!enabled())
        return false;
    userAction([this, on] { setChecked(on); });
    return true;
}

// ---- Memo

Memo::Memo(Form *owner, QString name, QString text)
    : Control(owner, std::move(name), ControlKind::Memo, Colors::Window)
    , m_text(std::move(text))
{}

QStringList Memo::lines() const
{
    // An empty memo has no lines rather than one empty line.
    return m_text.isEmpty() ? QStringList() : m_text.split(u'\n');
}

void Memo::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    changed();
    run(onChange);
}

QString Memo::acceptedText(const QString &typed) const
{
    QString text = typed;
    if (!m_wantReturns) {
        // CRLF pairs are replaced first so each becomes one space, e.g. "a\r\nb" gives "a b"
        // rather than two spaces.
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        text.replace(u'\r', u' ').replace(u'\n', u' ');
    }
    // Truncation comes after the line-break replacement, so the limit counts the replacing spaces.
    if (m_maxLength > 0)
        text.truncate(m_maxLength);
    return text;
}

bool Memo::userSetText(const QString &text)
{
    if (!enabled() || m_readOnly)
        return false;
    const QString accepted = acceptedText(text);
    userAction([this, accepted] { setText(accepted); });
    return true;
}

// ---- ChoiceList

ChoiceList::ChoiceList(Form *owner, QString name, QStringList items, bool editable)
    : Control(owner, std::move(name), ControlKind::ChoiceList, Colors::Window)
    , m_items(std::move(items))
    , m_editable(editable)
{}

void ChoiceList::setItems(const QStringList &items)
{
    m_items = items;
    // Replacing items drops the selection; an editable list keeps its typed text.
    m_index = -1;
    if (!m_editable)
        m_text.clear();
    changed();
}

void ChoiceList::addItem(const QString &item)
{
    m_items << item;
    changed();
}

void ChoiceList::clear()
{
    m_items.clear();
    m_index = -1;
    m_text.clear();
    changed();
}

void ChoiceList::setIndex(int index)
{
    // Out-of-range indexes clear the selection instead of failing.
    if (index < -1 || index >= count())
        index = -1;
    // Skips only when both the index and its text already match, so a typed text is reset to the
    // item text.
    if (index == m_index && (index < 0 || m_text == m_items[index]))
        return;
    m_index = index;
    m_text = index >= 0 ? m_items[index] : QString();
    changed();
}

void ChoiceList::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    // A text not in the list gives index -1.
    m_index = static_cast<int>(m_items.indexOf(text));
    changed();
    run(onChange);
}

bool ChoiceList::userSelect(int index)
{
    if (!enabled() || index < -1 || index >= count())
        return false;
    // The selection is set outside userAction and before the handlers, so both see it; onClick
    // always precedes onChange.
    setIndex(index);
    userAction([this] {
        run(onClick);
        run(onChange);
    });
    return true;
}

bool ChoiceList::userSetText(const QString &text)
{
    if (!enabled() || !m_editable)
        return false;
    // The same text counts as success but fires no onChange.
    if (text == m_text)
        return true;
    m_text = text;
    m_index = -1; // typing leaves the list without a selection, as the original control does
    changed();
    userAction(onChange);
    return true;
}

void ChoiceList::dropDown() const
{
    if (m_dropDownObserver)
        m_dropDownObserver();
}

// ---- CheckBox

CheckBox::CheckBox(Form *owner, QString name, QString caption, bool checked)
    : Control(owner, std::move(name), ControlKind::CheckBox, Colors::BtnFace)
    , m_caption(std::move(caption))
    , m_checked(checked)
{}

void CheckBox::setCaption(const QString &caption)
{
    if (caption != m_caption) {
        m_caption = caption;
        changed();
    }
}

void CheckBox::setChecked(bool on)
{
    if (on == m_checked)
        return;
    m_checked = on;
    changed();
    run(onClick);
}

bool CheckBox::userCheck(bool on)
{
    if (!enabled())
        return false;
    // onMouseDown runs before the state change; onClick comes from setChecked and only when the
    // state actually changes.
    userAction([this, on] {
        run(onMouseDown);
        setChecked(on);
    });
    return true;
}

// ---- OptionButton

OptionButton::OptionButton(Form *owner, QString name, QString group, QString caption, bool checked)
    : Control(owner, std::move(name), ControlKind::OptionButton, Colors::BtnFace)
    , m_group(std::move(group))
    , m_caption(std::move(caption))
    , m_checked(checked)
{}

void OptionButton::setChecked(bool on)
{
    if (on == m_checked)
        return;
    m_checked = on;
    changed();
    // Unchecking affects only this button; only checking clears the group.
    if (!on)
        return;
    for (Control *c : form().controls()) {
        auto *other = dynamic_cast<OptionButton *>(c);
        // Other checked buttons of the same group are cleared directly, with a notification but
        // without their onClick, so only this button's handler runs.
        if (other && other != this && other->m_group == m_group && other->m_checked) {
            other->m_checked = false;
            other->changed();
        }
    }
    // onClick runs after the group holds only this checked button.
    run(onClick);
}

bool OptionButton::userCheck(bool on)
{
    if (!enabled())
        return false;
    userAction([this, on] { setChecked(on); });
    return true;
}

// ---- DatePicker

DatePicker::DatePicker(Form *owner, QString name)
    : Control(owner, std::move(name), ControlKind::DatePicker, Colors::Window)
{}

void DatePicker::setDate(const QDate &date)
{
    if (date != m_date) {
        m_date = date;
        changed();
    }
}

QString DatePicker::text() const
{
    return formatDate(m_date);
}

void DatePicker::setFormat(const QString &format)
{
    m_format = format;
    changed();
}

bool DatePicker::userSetDate(const QDate &date)
{
    // Invalid dates are refused; onChange fires only for a different date.
    if (!enabled() || !date.isValid())
        return false;
    if (date != m_date) {
        setDate(date);
        userAction(onChange);
    }
    return true;
}

bool DatePicker::userSetText(const QString &text)
{
    // Unparseable text returns false without touching the date.
    const auto date = parseDate(text);
    return date && userSetDate(*date);
}

// ---- Label, Button, MenuItem, Panel, Page, PageControl, ListBox, Image

Label::Label(Form *owner, QString name, QString caption)
    : Control(owner, std::move(name), ControlKind::Label, Colors::WindowText)
    , m_caption(std::move(caption))
{}

void Label::setCaption(const QString &caption)
{
    if (caption != m_caption) {
        m_caption = caption;
        changed();
    }
}

Button::Button(Form *owner, QString name, QString caption, ControlKind kind)
    : Control(owner, std::move(name), kind, Colors::BtnFace)
    , m_caption(std::move(caption))
{}

void Button::setCaption(const QString &caption)
{
    if (caption != m_caption) {
        m_caption = caption;
        changed();
    }
}

void Button::setImageIndex(int index)
{
    if (index != m_imageIndex) {
        m_imageIndex = index;
        changed();
    }
}

void Button::setLeft(int left)
{
    if (left != m_left) {
        m_left = left;
        changed();
    }
}

bool Button::userClick()
{
    // A hidden button cannot be clicked either.
    if (!enabled() || !visible())
        return false;
    userAction(onClick);
    return true;
}

MenuItem::MenuItem(Form *owner, QString name, QString caption, MenuItem *parent, bool separatorBefore)
    : Button(owner, std::move(name), std::move(caption), ControlKind::MenuItem)
    , m_parent(parent)
    , m_separatorBefore(separatorBefore)
{}

void CheckMenuItem::setChecked(bool on)
{
    if (on != m_checked) {
        m_checked = on;
        changed();
    }
}

bool CheckMenuItem::userCheck(bool on)
{
    if (!enabled() || !visible())
        return false;
    // The check changes before onClick and outside userAction; setChecked itself fires no handler.
    setChecked(on);
    userAction(onClick);
    return true;
}

Panel::Panel(Form *owner, QString name, QString caption)
    : Control(owner, std::move(name), ControlKind::Panel, Colors::BtnFace)
    , m_caption(std::move(caption))
{}

void Panel::setCaption(const QString &caption)
{
    if (caption != m_caption) {
        m_caption = caption;
        changed();
    }
}

void Panel::setLeft(int left)
{
    if (left != m_left) {
        m_left = left;
        changed();
    }
}

Page::Page(Form *owner, QString name, QString caption)
    : Control(owner, std::move(name), ControlKind::Page, Colors::BtnFace)
    , m_caption(std::move(caption))
{}

PageControl::PageControl(Form *owner, QString name, std::vector<Page *> pages)
    : Control(owner, std::move(name), ControlKind::PageControl, Colors::BtnFace)
    , m_pages(std::move(pages))
{}

QString PageControl::text() const
{
    // Yields the active page's name, not its caption; empty when no page is active.
    return m_active >= 0 && m_active < static_cast<int>(m_pages.size()) ? m_pages[m_active]->name()
                                                                        : QString();
}

void PageControl::setActivePage(int index)
{
    // Out-of-range indexes are ignored, keeping the current page.
    if (index != m_active && index >= 0 && index < static_cast<int>(m_pages.size())) {
        m_active = index;
        changed();
    }
}

bool PageControl::userSelect(int index)
{
    // Hidden or disabled pages cannot be chosen by the user, though setActivePage accepts them.
    if (!enabled() || index < 0 || index >= static_cast<int>(m_pages.size()) || !m_pages[index]->visible() ||
        !m_pages[index]->enabled())
        return false;
    if (index != m_active) {
        setActivePage(index);
        userAction(onChange);
    }
    return true;
}

ListBox::ListBox(Form *owner, QString name, QStringList items)
    : Control(owner, std::move(name), ControlKind::ListBox, Colors::Window)
    , m_items(std::move(items))
{}

void ListBox::setItems(const QStringList &items)
{
    m_items = items;
    m_index = -1;
    changed();
}

QString ListBox::text() const
{
    // -1 gives empty text; setIndex and setItems keep m_index within the items.
    return m_index >= 0 ? m_items[m_index] : QString();
}

void ListBox::setIndex(int index)
{
    if (index < -1 || index >= static_cast<int>(m_items.size()))
        index = -1;
    if (index != m_index) {
        m_index = index;
        changed();
    }
}

bool ListBox::userSelect(int index)
{
    if (!enabled() || index < -1 || index >= static_cast<int>(m_items.size()))
        return false;
    setIndex(index);
    // onClick fires even when the index did not change.
    userAction(onClick);
    return true;
}

bool ListBox::userDoubleClick(int index)
{
    // The single-click path runs first; onDblClick is a separate userAction, so a failure in
    // onClick does not stop it.
    if (!userSelect(index))
        return false;
    userAction(onDblClick);
    return true;
}

Image::Image(Form *owner, QString name)
    : Control(owner, std::move(name), ControlKind::Image, Colors::BtnFace)
{}

void Image::setImage(const QImage &image, QSize pixelSize)
{
    m_image = image;
    // A null image has no size; an invalid pixelSize falls back to the image's own size, so a 64
    // by 48 image gives the text "64x48".
    m_pixelSize = image.isNull() ? QSize() : pixelSize.isValid() ? pixelSize : image.size();
    changed();
}

QString Image::text() const
{
    if (m_image.isNull())
        return {};
    return QStringLiteral("%1x%2").arg(m_pixelSize.width()).arg(m_pixelSize.height());
}

bool Image::userClick()
{
    // An image without onClick reports the click as not handled.
    if (!enabled() || !visible() || !onClick)
        return false;
    userAction(onClick);
    return true;
}

DocumentView::DocumentView(Form *owner, QString name)
    : Control(owner, std::move(name), ControlKind::DocumentView, Colors::Window)
{}

void DocumentView::setPath(const QString &path)
{
    if (path != m_path) {
        m_path = path;
        changed();
    }
}

} // namespace core
