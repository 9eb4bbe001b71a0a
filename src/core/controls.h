#pragma once

#include <QDate>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The controls of the form models: plain objects holding what a window's
// widget would hold. Programmatic changes run handlers exactly as the original
// controls did (the project loader relies on it); user* methods are what the
// view and the script driver call, and turn a conversion error raised by a
// handler into the German message box.
namespace core {

class Form;

using Handler = std::function<void()>;

// Delphi colour values (0x00BBGGRR, system colours 0xFF0000nn).
namespace Colors {
inline constexpr int Window = static_cast<int>(0xFF000005);
inline constexpr int WindowText = static_cast<int>(0xFF000008);
inline constexpr int BtnFace = static_cast<int>(0xFF00000F);
inline constexpr int Red = 255;
inline constexpr int LightBlue = 15780518;
inline constexpr int LightGreen = 12639424;
} // namespace Colors

enum class ControlKind {
    TextField,
    Memo,
    ChoiceList,
    CheckBox,
    OptionButton,
    DatePicker,
    Label,
    Button,
    MenuItem,
    Panel,
    PageControl,
    Page,
    ListBox,
    Image,
    CheckedTextField,
    DocumentView
};

class Control {
public:
    Control(Form *owner, QString name, ControlKind kind, int defaultColor);
    virtual ~Control() = default;
    Control(const Control &) = delete;
    Control &operator=(const Control &) = delete;

    const QString &name() const { return m_name; }
    ControlKind kind() const { return m_kind; }
    Form &form() const { return *m_form; }

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    bool visible() const { return m_visible; }
    void setVisible(bool on);
    // Background colour; for labels the font colour.
    int color() const { return m_color; }
    void setColor(int color);
    const QString &hint() const { return m_hint; }
    void setHint(const QString &hint) { m_hint = hint; }
    // The caption of the label the window shows beside the control.
    const QString &label() const { return m_label; }
    void setLabel(const QString &label) { m_label = label; }

    // Uniform read access for the view, the script driver and the project file.
    virtual QString text() const { return {}; }
    virtual int index() const { return -1; }
    virtual bool checked() const { return false; }
    virtual int imageIndex() const { return -1; }

    // Uniform user actions; false when the control cannot take that action.
    virtual bool userSetText(const QString &) { return false; }
    virtual bool userSelect(int) { return false; }
    virtual bool userCheck(bool) { return false; }
    virtual bool userClick() { return false; }

    // The view's binder listens here; the model calls it after every change.
    void setObserver(std::function<void()> observer) { m_observer = std::move(observer); }

protected:
    void changed() const;
    // Runs a handler started by the user; a conversion error becomes a message box.
    void userAction(const Handler &handler) const;
    static void run(const Handler &handler);

private:
    Form *m_form;
    QString m_name;
    ControlKind m_kind;
    bool m_enabled = true;
    bool m_visible = true;
    int m_color;
    QString m_hint;
    QString m_label;
    std::function<void()> m_observer;
};

class TextField : public Control {
public:
    TextField(Form *owner, QString name, QString text = {});

protected:
    TextField(Form *owner, QString name, QString text, ControlKind kind);

public:
    QString text() const override { return m_text; }
    void setText(const QString &text); // runs onChange when the text differs
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool on) { m_readOnly = on; }

    // Entering, typing and leaving the field, as the view and the script driver report them.
    void userEnter() const { userAction(onEnter); }
    void userType(const QString &text);
    void userExit() const { userAction(onExit); }
    bool userSetText(const QString &text) override;

    Handler onChange, onEnter, onExit;

private:
    QString m_text;
    int m_maxLength = 0;
    bool m_readOnly = false;
};

// A text field with its own check box.
class CheckedTextField : public TextField {
public:
    CheckedTextField(Form *owner, QString name, QString text = {});
    bool checked() const override { return m_checked; }
    void setChecked(bool on); // runs onClick when the state differs
    bool userCheck(bool on) override;

    Handler onClick;

private:
    bool m_checked = false;
};

class Memo : public Control {
public:
    Memo(Form *owner, QString name, QString text = {});
    QString text() const override { return m_text; }
    QStringList lines() const;
    void setText(const QString &text);
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int length) { m_maxLength = length; }
    // Without it the user's line breaks become blanks.
    bool wantReturns() const { return m_wantReturns; }
    void setWantReturns(bool on) { m_wantReturns = on; }
    bool readOnly() const { return m_readOnly; }
    void setReadOnly(bool on) { m_readOnly = on; }

    bool userSetText(const QString &text) override;
    QString acceptedText(const QString &typed) const;

    Handler onChange;

private:
    QString m_text;
    int m_maxLength = 0;
    bool m_wantReturns = true;
    bool m_readOnly = false;
};

// A drop-down list. A fixed list holds only its items; an editable one may hold a
// typed text that matches no item, and then has index -1.
class ChoiceList : public Control {
public:
    ChoiceList(Form *owner, QString name, QStringList items = {}, bool editable = false);

    const QStringList &items() const { return m_items; }
    void setItems(const QStringList &items); // index -1, text empty (fixed list)
    void addItem(const QString &item);
    void clear();
    int count() const { return static_cast<int>(m_items.size()); }
    bool editable() const { return m_editable; }

    int index() const override { return m_index; }
    QString text() const override { return m_text; }
    void setIndex(int index);          // runs nothing
    void setText(const QString &text); // editable lists; runs onChange when the text differs

    bool userSelect(int index) override; // runs onClick, then onChange
    bool userSetText(const QString &text) override;

    // Opens the list for the user (the view shows the popup).
    void dropDown() const;
    void setDropDownObserver(std::function<void()> observer) { m_dropDownObserver = std::move(observer); }

    Handler onChange, onClick;

private:
    QStringList m_items;
    bool m_editable;
    int m_index = -1;
    QString m_text;
    std::function<void()> m_dropDownObserver;
};

class CheckBox : public Control {
public:
    CheckBox(Form *owner, QString name, QString caption, bool checked = false);
    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QString text() const override { return m_caption; }
    bool checked() const override { return m_checked; }
    void setChecked(bool on); // runs onClick when the state differs, in both directions
    bool userCheck(bool on) override;
    bool userClick() override { return userCheck(!m_checked); }

    Handler onClick;
    // Runs before the state changes, only for the user's press.
    Handler onMouseDown;

private:
    QString m_caption;
    bool m_checked;
};

// One of a group of mutually exclusive buttons; the group is the same group
// name on the same form.
class OptionButton : public Control {
public:
    OptionButton(Form *owner, QString name, QString group, QString caption, bool checked = false);
    const QString &caption() const { return m_caption; }
    const QString &group() const { return m_group; }
    QString text() const override { return m_caption; }
    bool checked() const override { return m_checked; }
    // Checking runs onClick and unchecks the group's others, which run nothing.
    void setChecked(bool on);
    bool userCheck(bool on) override;
    bool userClick() override { return userCheck(true); }

    Handler onClick;

private:
    QString m_group;
    QString m_caption;
    bool m_checked;
};

class DatePicker : public Control {
public:
    DatePicker(Form *owner, QString name);
    const QDate &date() const { return m_date; }
    void setDate(const QDate &date); // runs nothing
    QString text() const override;
    const QString &format() const { return m_format; }
    void setFormat(const QString &format);
    bool userSetDate(const QDate &date);
    bool userSetText(const QString &text) override;

    Handler onChange;

private:
    QDate m_date;
    QString m_format = QStringLiteral("dd.MM.yyyy");
};

class Label : public Control {
public:
    Label(Form *owner, QString name, QString caption = {});
    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QString text() const override { return m_caption; }

private:
    QString m_caption;
};

class Button : public Control {
public:
    Button(Form *owner, QString name, QString caption = {}, ControlKind kind = ControlKind::Button);
    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QString text() const override { return m_caption; }
    int imageIndex() const override { return m_imageIndex; }
    void setImageIndex(int index);
    int left() const { return m_left; }
    void setLeft(int left);
    bool userClick() override;

    Handler onClick;

private:
    QString m_caption;
    int m_imageIndex = -1;
    int m_left = -1;
};

// A menu entry; top-level menus have no parent, a separator line may precede an entry.
class MenuItem : public Button {
public:
    MenuItem(Form *owner, QString name, QString caption, MenuItem *parent = nullptr,
             bool separatorBefore = false);
    MenuItem *parent() const { return m_parent; }
    bool separatorBefore() const { return m_separatorBefore; }

private:
    MenuItem *m_parent;
    bool m_separatorBefore;
};

// A menu entry with a tick mark: the user's click toggles it, then runs onClick;
// setChecked runs nothing, so a setting shown in two places can mirror itself here.
class CheckMenuItem : public MenuItem {
public:
    using MenuItem::MenuItem;
    bool checked() const override { return m_checked; }
    void setChecked(bool on);
    bool userCheck(bool on) override;
    bool userClick() override { return userCheck(!m_checked); }

private:
    bool m_checked = false;
};

class Panel : public Control {
public:
    Panel(Form *owner, QString name, QString caption = {});
    const QString &caption() const { return m_caption; }
    void setCaption(const QString &caption);
    QString text() const override { return m_caption; }
    int left() const { return m_left; }
    void setLeft(int left);

private:
    QString m_caption;
    int m_left = -1;
};

class Page : public Control {
public:
    Page(Form *owner, QString name, QString caption);
    const QString &caption() const { return m_caption; }
    QString text() const override { return m_caption; }

private:
    QString m_caption;
};

class PageControl : public Control {
public:
    PageControl(Form *owner, QString name, std::vector<Page *> pages);
    const std::vector<Page *> &pages() const { return m_pages; }
    int index() const override { return m_active; }
    QString text() const override;
    void setActivePage(int index); // runs nothing
    bool userSelect(int index) override;

    Handler onChange;

private:
    std::vector<Page *> m_pages;
    int m_active = 0;
};

class ListBox : public Control {
public:
    ListBox(Form *owner, QString name, QStringList items = {});
    const QStringList &items() const { return m_items; }
    void setItems(const QStringList &items);
    int index() const override { return m_index; }
    QString text() const override;
    void setIndex(int index);
    bool userSelect(int index) override;
    // Selects the entry, then runs onDblClick.
    bool userDoubleClick(int index);

    Handler onClick;
    Handler onDblClick;

private:
    QStringList m_items;
    int m_index = -1;
};

// A picture box. Its text is the pixel size of the picture it shows, "WxH" (the
// photo's own size when the box holds a reduced copy), empty when it holds none.
class Image : public Control {
public:
    Image(Form *owner, QString name);
    const QImage &image() const { return m_image; }
    // `pixelSize` is the size of the whole picture when `image` is a reduced copy of it.
    void setImage(const QImage &image, QSize pixelSize = {});
    QSize pixelSize() const { return m_pixelSize; }
    QString text() const override;
    bool userClick() override; // false when no click handler is set

    Handler onClick;

private:
    QImage m_image;
    QSize m_pixelSize;
};

// A view that shows a document file (PDF or picture) by its path; empty shows nothing.
// The view reports a file it cannot show inside itself.
class DocumentView : public Control {
public:
    DocumentView(Form *owner, QString name);
    const QString &path() const { return m_path; }
    void setPath(const QString &path);
    QString text() const override { return m_path; }

private:
    QString m_path;
};

} // namespace core
