/*
 * Builds Qt widgets for the core model's controls and keeps both sides in step. User input goes
 * one way: widget signals call the control's user* methods. Model changes come back through the
 * control's observer, which repaints the whole widget from the control's state: text, items, check
 * state, enabled, visible, hint and state colour. The observe() helper installs that observer,
 * guards it against the widget's destruction and paints once at creation. State colours arrive as
 * integers that delphiColor unpacks. When a control newly turns to the missing colour, its widget
 * is scrolled into view and focused. Icons, mnemonics and menu actions are built here as well.
 */
#include "gui/binder.h"

#include "gui/looks.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>

namespace gui {

// The integer holds red in the low byte, then green, then blue, e.g. 255 gives pure red and
// 0xFF0000 pure blue. Any negative value yields an invalid colour, which callers read as "no state
// colour".
QColor delphiColor(int value)
{
    if (static_cast<unsigned>(value) >= 0x80000000u)
        return {};
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

// Eleven entries; an index outside them gives a null icon, so the button shows no picture.
QIcon buttonImage(int index)
{
    // The main window's image list: one picture per area, index 9 is the "done" mark.
    static const char *const pictures[] = {
        "ordnungspruefung", "wartung", "anlagendaten", "bemessung", "zustand",         "dichtheit",
        "skizze",           "fotos",   "plan",         nullptr,     "reinigungsmittel"};
    if (index < 0 || index >= static_cast<int>(std::size(pictures)))
        return {};
    if (!pictures[index])
        return QIcon(QStringLiteral(":/icons/erledigt.svg"));
    return QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(pictures[index])));
}

// The badge covers 11/20 of the picture in its bottom-right corner, e.g. size 32 gives a 17-pixel
// badge drawn at (15, 15).
QIcon withDoneBadge(const QIcon &icon, int size)
{
    QPixmap picture = icon.pixmap(size, size);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const int badge = size * 11 / 20;
    QIcon(QStringLiteral(":/icons/erledigt.svg")).paint(&painter, size - badge, size - badge, badge, badge);
    return QIcon(picture);
}

// Invalid when the control carries no colour, so callers leave their palette untinted.
static QColor stateBackground(const core::Control &control, const QColor &normal)
{
    const QColor state = delphiColor(control.color());
    return state.isValid() ? stateTint(state, normal) : QColor();
}

// The QPointer turns a model notification that arrives after the widget is gone into a no-op, and
// the destroyed connection detaches the observer. The control must therefore still exist when the
// widget is destroyed. The first paint happens immediately, so a new widget starts out showing the
// model's state.
void observe(core::Control &control, QObject *widget, std::function<void()> paint)
{
    QPointer<QObject> guard(widget);
    control.setObserver([guard, paint] {
        if (guard)
            paint();
    });
    QObject::connect(widget, &QObject::destroyed, [&control] { control.setObserver(nullptr); });
    paint();
}

// `parent` must not be null: the tint is derived from the parent's window colour.
QGroupBox *makePanelBox(core::Panel &panel, QWidget *parent)
{
    auto *box = new QGroupBox(panel.caption(), parent);
    observe(panel, box, [&panel, box] {
        box->setVisible(panel.visible());
        box->setEnabled(panel.enabled());
        // Only the state colour is set; every other colour follows the chosen look.
        QPalette palette;
        const QColor tint = stateBackground(panel, box->parentWidget()->palette().color(QPalette::Window));
        if (tint.isValid())
            palette.setColor(QPalette::Window, tint);
        box->setPalette(palette);
        // Filling is switched off again when the tint goes away, so the look's background shows
        // through.
        box->setAutoFillBackground(tint.isValid());
    });
    return box;
}

namespace {

// How long a hint stays visible.
constexpr int HintMilliseconds = 10000;
// The image index that marks a finished area.
constexpr int DoneImageIndex = 9;
// A picture the view chose for a button, in place of the model's image index.
constexpr const char *OwnIconProperty = "sepiroIcon";

// The colour the model gives a control for a missing answer.
constexpr int MissingColor = 255;

// Brings a field the model has just marked as missing into view and gives it the
// focus, so the inspector lands on it when the message about it is closed.
void bringIntoView(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(p)) {
            scroll->ensureWidgetVisible(w);
            break;
        }
    }
    QWidget *target = w->focusProxy() ? w->focusProxy() : w;
    if (target->focusPolicy() != Qt::NoFocus)
        target->setFocus(Qt::OtherFocusReason);
}

// Queued to the event loop instead of run at once, so it happens after the observer that noticed
// the change has returned. It is skipped if the widget has been destroyed or is hidden by then.
void showMissing(QWidget *w)
{
    QPointer<QWidget> guard(w);
    QTimer::singleShot(0, w, [guard] {
        if (guard && guard->isVisible())
            bringIntoView(guard);
    });
}

// Common state: enabled, visible, hint, background colour.
void paintCommon(QWidget *w, const core::Control &c, QPalette::ColorRole role = QPalette::Base)
{
    w->setEnabled(c.enabled());
    w->setVisible(c.visible());
    w->setToolTip(c.hint());
    w->setToolTipDuration(HintMilliseconds);
    // Only the state colour is set; every other colour follows the chosen look, also when it changes.
    QPalette palette;
    const QPalette &inherited = w->parentWidget() ? w->parentWidget()->palette() : QApplication::palette();
    const QColor tint = stateBackground(c, inherited.color(role));
    if (tint.isValid()) {
        palette.setColor(role, tint);
        // Button-role widgets receive the tint in Base as well, so parts they paint with Base
        // carry it too.
        if (role == QPalette::Button)
            palette.setColor(QPalette::Base, tint);
    }
    w->setPalette(palette);
    // Only Window-role widgets fill their own background; the others paint the tinted role
    // themselves.
    w->setAutoFillBackground(tint.isValid() && role == QPalette::Window);
    const bool missing = c.color() == MissingColor;
    // The property remembers the previous state, so the jump into view happens once when a field
    // becomes missing, not on every repaint while it stays missing.
    if (missing && !w->property("sepiroMissing").toBool())
        showMissing(w);
    w->setProperty("sepiroMissing", missing);
}

// Lets the factories below write their paint functions against the concrete widget type.
template <class W> void observe(core::Control &c, W *w, std::function<void(W *)> paint)
{
    gui::observe(c, static_cast<QObject *>(w), [w, paint] { paint(w); });
}

// Tells the text field when the user enters and leaves it.
class FocusReporter : public QObject {
public:
    FocusReporter(core::TextField &field, QObject *parent)
        : QObject(parent)
        , m_field(field)
    {}
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            m_field.userEnter();
        else if (event->type() == QEvent::FocusOut)
            m_field.userExit();
        // Returning false lets the focus event reach the widget as usual.
        return false;
    }

private:
    core::TextField &m_field;
};

// A picture box: the picture scaled into the box with its aspect kept; a click runs the
// control's click handler. Its size comes from the layout, not from the picture.
class PictureLabel : public QLabel {
public:
    PictureLabel(core::Image &image, QWidget *parent)
        : QLabel(parent)
        , m_image(image)
    {
        setAlignment(Qt::AlignCenter);
        setWordWrap(true); // the empty box's hint, in a small box
        setMinimumSize(160, 120);
        setFrameShape(QFrame::StyledPanel);
        if (image.onClick)
            setCursor(Qt::PointingHandCursor);
        observe<PictureLabel>(image, this, [](PictureLabel *l) { l->refresh(); });
    }

    // Both hints are fixed at the minimum, so a large picture never makes the layout grow the box.
    QSize sizeHint() const override { return minimumSize(); }
    QSize minimumSizeHint() const override { return minimumSize(); }

protected:
    // The model's image is rescaled from its original on each resize, so repeated resizing loses
    // no quality.
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        refresh();
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && m_image.onClick)
            m_image.userClick();
        else
            QLabel::mousePressEvent(event);
    }

private:
    void refresh()
    {
        // An empty clickable box shows its hint as an invitation to click; otherwise, or when the
        // hint is empty, it shows "Kein Foto".
        if (m_image.image().isNull()) {
            setPixmap({});
            setText(m_image.onClick && !m_image.hint().isEmpty() ? m_image.hint()
                                                                 : QStringLiteral("Kein Foto"));
        } else {
            // Scaled in device pixels and tagged with the ratio, so the picture stays sharp on
            // high-density screens.
            const QSize box = contentsRect().size() * devicePixelRatioF();
            QPixmap picture = QPixmap::fromImage(
                m_image.image().scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation));
            picture.setDevicePixelRatio(devicePixelRatioF());
            setPixmap(picture);
        }
        setVisible(m_image.visible());
        setEnabled(m_image.enabled());
        setToolTip(m_image.hint());
    }

    core::Image &m_image;
};

QLineEdit *makeLineEdit(core::TextField &field, QWidget *parent)
{
    auto *w = new QLineEdit(parent);
    // Zero or a negative value keeps Qt's default limit.
    if (field.maxLength() > 0)
        w->setMaxLength(field.maxLength());
    w->setReadOnly(field.readOnly());
    w->installEventFilter(new FocusReporter(field, w));
    // textEdited fires only for typing, not for setText, so the observer's own update does not go
    // back to the model.
    QObject::connect(w, &QLineEdit::textEdited, w, [&field](const QString &text) { field.userType(text); });
    observe<QLineEdit>(field, w, [&field](QLineEdit *e) {
        // Comparing first keeps the cursor and selection when the model sends back the text just
        // typed.
        if (e->text() != field.text())
            e->setText(field.text());
        paintCommon(e, field);
    });
    return w;
}

// Check box and line edit share one container; enabled and visible are set on the container, and
// no state colour is painted.
QWidget *makeCheckedEdit(core::CheckedTextField &field, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *check = new QCheckBox(box);
    auto *edit = new QLineEdit(box);
    layout->addWidget(check);
    layout->addWidget(edit, 1);
    edit->installEventFilter(new FocusReporter(field, edit));
    QObject::connect(check, &QCheckBox::clicked, check, [&field](bool on) { field.userCheck(on); });
    QObject::connect(edit, &QLineEdit::textEdited, edit,
                     [&field](const QString &text) { field.userType(text); });
    observe<QWidget>(field, box, [&field, check, edit](QWidget *b) {
        check->setChecked(field.checked());
        if (edit->text() != field.text())
            edit->setText(field.text());
        b->setEnabled(field.enabled());
        b->setVisible(field.visible());
    });
    return box;
}

QWidget *makeMemo(core::Memo &memo, QWidget *parent)
{
    auto *w = new QPlainTextEdit(parent);
    w->setReadOnly(memo.readOnly());
    w->setTabChangesFocus(true);
    // textChanged also fires for programmatic changes; the comparison ignores those.
    QObject::connect(w, &QPlainTextEdit::textChanged, w, [&memo, w] {
        const QString typed = w->toPlainText();
        if (typed == memo.text())
            return;
        memo.userSetText(typed);
        // The model may not keep exactly what was typed; its version is written back with signals
        // blocked, and the cursor is placed at the end.
        if (w->toPlainText() != memo.text()) {
            const QSignalBlocker block(w);
            w->setPlainText(memo.text());
            w->moveCursor(QTextCursor::End);
        }
    });
    observe<QPlainTextEdit>(memo, w, [&memo](QPlainTextEdit *e) {
        if (e->toPlainText() != memo.text()) {
            const QSignalBlocker block(e);
            e->setPlainText(memo.text());
        }
        paintCommon(e, memo);
    });
    return w;
}

QWidget *makeChoice(core::ChoiceList &list, QWidget *parent)
{
    auto *w = new QComboBox(parent);
    w->setEditable(list.editable());
    w->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    w->setMinimumContentsLength(12);
    w->setMaxVisibleItems(20);
    // Shared by the handlers and the observer: while the observer rebuilds or selects items, the
    // resulting signals are not sent to the model as user choices.
    auto updating = std::make_shared<bool>(false);
    QObject::connect(w, &QComboBox::activated, w, [&list, updating](int index) {
        if (!*updating)
            list.userSelect(index);
    });
    if (list.editable()) {
        QObject::connect(w->lineEdit(), &QLineEdit::textEdited, w, [&list, updating](const QString &text) {
            if (!*updating)
                list.userSetText(text);
        });
    }
    QPointer<QComboBox> guard(w);
    // The model opens a list to ask for its missing answer: show it where the inspector can see it.
    list.setDropDownObserver([guard] {
        if (!guard)
            return;
        if (guard->isVisible())
            bringIntoView(guard);
        guard->showPopup();
    });
    observe<QComboBox>(list, w, [&list, updating](QComboBox *c) {
        *updating = true;
        QStringList current;
        for (int i = 0; i < c->count(); ++i)
            current << c->itemText(i);
        // Items are rebuilt only when they differ, so a repaint does not close an open popup or
        // lose the typed text.
        if (current != list.items()) {
            c->clear();
            c->addItems(list.items());
            // Wide enough for a short answer to show whole; long sentences are read in the popup.
            qsizetype longest = 0;
            for (const QString &item : list.items())
                longest = std::max(longest, item.size());
            // Clamped between 12 and 28 characters, e.g. a longest item of 40 gives 28 and one of
            // 5 gives 12.
            c->setMinimumContentsLength(int(std::clamp<qsizetype>(longest, 12, 28)));
        }
        c->setCurrentIndex(list.index());
        if (list.editable() && c->currentText() != list.text())
            c->setEditText(list.text());
        // A text longer than the field shows its beginning, not its end, until the user edits it.
        if (c->lineEdit() && !c->hasFocus())
            c->lineEdit()->setCursorPosition(0);
        paintCommon(c, list, QPalette::Button);
        *updating = false;
    });
    return w;
}

} // namespace

QWidget *makeCountBox(core::TextField &field, int maximum, QWidget *parent)
{
    auto *w = new QSpinBox(parent);
    w->setRange(0, maximum);
    w->setAccelerated(true);
    w->installEventFilter(new FocusReporter(field, w));
    // valueChanged also fires on programmatic changes, hence the comparison; a number the model
    // already holds is not sent again.
    QObject::connect(w, &QSpinBox::valueChanged, w, [&field](int value) {
        if (field.text().trimmed() != QString::number(value))
            field.userType(QString::number(value));
    });
    observe<QSpinBox>(field, w, [&field](QSpinBox *box) {
        const QSignalBlocker quiet(box);
        // Text that is not a number reads as 0; values outside 0..maximum are limited by the spin
        // box.
        box->setValue(field.text().trimmed().toInt());
        paintCommon(box, field);
    });
    return w;
}

// Returns null for panels, pages, page controls and document views, which the caller builds
// itself.
QWidget *makeWidget(core::Control &control, QWidget *parent)
{
    using K = core::ControlKind;
    switch (control.kind()) {
    case K::TextField: return makeLineEdit(static_cast<core::TextField &>(control), parent);
    case K::CheckedTextField: return makeCheckedEdit(static_cast<core::CheckedTextField &>(control), parent);
    case K::Memo: return makeMemo(static_cast<core::Memo &>(control), parent);
    case K::ChoiceList: return makeChoice(static_cast<core::ChoiceList &>(control), parent);
    case K::CheckBox: {
        auto &box = static_cast<core::CheckBox &>(control);
        auto *w = new QCheckBox(parent);
        QObject::connect(w, &QCheckBox::clicked, w, [&box, w](bool on) {
            box.userCheck(on);
            // Re-read after the model has had its say, so a refused change undoes the click.
            w->setChecked(box.checked());
        });
        observe<QCheckBox>(box, w, [&box](QCheckBox *c) {
            c->setText(box.caption());
            c->setChecked(box.checked());
            paintCommon(c, box, QPalette::Window);
        });
        return w;
    }
    case K::OptionButton: {
        auto &option = static_cast<core::OptionButton &>(control);
        auto *w = new QRadioButton(parent);
        // Exclusivity is left to the model. A click always reports "on", and the button then shows
        // whatever the model decided.
        w->setAutoExclusive(false);
        QObject::connect(w, &QRadioButton::clicked, w, [&option, w] {
            option.userCheck(true);
            w->setChecked(option.checked());
        });
        observe<QRadioButton>(option, w, [&option](QRadioButton *r) {
            r->setText(option.caption());
            r->setChecked(option.checked());
            paintCommon(r, option, QPalette::Window);
        });
        return w;
    }
    case K::DatePicker: {
        auto &picker = static_cast<core::DatePicker &>(control);
        auto *w = new QDateEdit(parent);
        w->setCalendarPopup(true);
        w->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        auto updating = std::make_shared<bool>(false);
        QObject::connect(w, &QDateEdit::dateChanged, w, [&picker, updating](const QDate &date) {
            if (!*updating)
                picker.userSetDate(date);
        });
        observe<QDateEdit>(picker, w, [&picker, updating](QDateEdit *d) {
            *updating = true;
            d->setDisplayFormat(picker.format());
            // An invalid model date leaves the previously shown date in place.
            if (picker.date().isValid())
                d->setDate(picker.date());
            paintCommon(d, picker);
            *updating = false;
        });
        return w;
    }
    case K::Label: {
        auto &label = static_cast<core::Label &>(control);
        auto *w = new QLabel(parent);
        w->setWordWrap(true);
        observe<QLabel>(label, w, [&label](QLabel *l) {
            l->setText(label.caption());
            l->setVisible(label.visible());
            l->setEnabled(label.enabled());
            QPalette palette;
            const QColor color = delphiColor(label.color());
            if (color.isValid())
                palette.setColor(QPalette::WindowText, color);
            l->setPalette(palette);
            // Under a look's style sheet the palette alone is painted over; the state colour goes
            // into the label's own sheet too, beside whatever else the layout put there.
            static const QRegularExpression stateColor(
                QStringLiteral("/\\* state \\*/ color: #[0-9a-f]{6};"));
            // The state part is removed and re-added each time, so changing colours never
            // accumulate. color.name() gives the lowercase #rrggbb form that the expression
            // matches.
            QString sheet = l->styleSheet();
            sheet.remove(stateColor);
            if (color.isValid())
                sheet += QStringLiteral("/* state */ color: %1;").arg(color.name());
            // Applied only on change, since each setStyleSheet makes the label restyle itself.
            if (sheet != l->styleSheet())
                l->setStyleSheet(sheet);
        });
        return w;
    }
    case K::Button:
    case K::MenuItem: {
        auto &button = static_cast<core::Button &>(control);
        auto *w = new QPushButton(parent);
        QObject::connect(w, &QPushButton::clicked, w, [&button] { button.userClick(); });
        // A button keeps the picture it started with; the "done" index adds a badge to it.
        auto own = std::make_shared<int>(-1);
        observe<QPushButton>(button, w, [&button, own](QPushButton *b) {
            b->setText(button.caption().trimmed());
            const QString ownIcon = b->property(OwnIconProperty).toString();
            if (!ownIcon.isEmpty())
                b->setIcon(QIcon(ownIcon));
            else if (button.imageIndex() == DoneImageIndex && *own >= 0)
                b->setIcon(withDoneBadge(buttonImage(*own), b->iconSize().height() * 2));
            else
                b->setIcon(buttonImage(button.imageIndex()));
            if (button.imageIndex() != DoneImageIndex)
                *own = button.imageIndex();
            b->setEnabled(button.enabled());
            b->setVisible(button.visible());
            b->setToolTip(button.hint());
            b->setToolTipDuration(HintMilliseconds);
        });
        return w;
    }
    case K::ListBox: {
        auto &list = static_cast<core::ListBox &>(control);
        auto *w = new QListWidget(parent);
        QObject::connect(w, &QListWidget::itemClicked, w,
                         [&list, w](QListWidgetItem *item) { list.userSelect(w->row(item)); });
        QObject::connect(w, &QListWidget::itemDoubleClicked, w,
                         [&list, w](QListWidgetItem *item) { list.userDoubleClick(w->row(item)); });
        observe<QListWidget>(list, w, [&list](QListWidget *l) {
            QStringList current;
            for (int i = 0; i < l->count(); ++i)
                current << l->item(i)->text();
            // As with the combo box, items are rebuilt only when they differ.
            if (current != list.items()) {
                l->clear();
                l->addItems(list.items());
            }
            l->setCurrentRow(list.index());
            paintCommon(l, list);
        });
        return w;
    }
    case K::Image: return new PictureLabel(static_cast<core::Image &>(control), parent);
    case K::Panel:
    case K::Page:
    case K::PageControl:
    case K::DocumentView: break;
    }
    return nullptr;
}

// Sets the icon immediately, and the stored path makes every later repaint of the button keep it
// instead of the model's image.
void setOwnIcon(QWidget *button, const QString &name)
{
    const QString path = QStringLiteral(":/icons/%1.svg").arg(name);
    button->setProperty(OwnIconProperty, path);
    if (auto *b = qobject_cast<QPushButton *>(button))
        b->setIcon(QIcon(path));
}

// Literal ampersands are doubled, then one is inserted before the character at `position`, shifted
// by the ampersands before it. Example: "A&B" with position 2 gives "A&&&B", shown as "A&B" with B
// underlined. A negative position adds no mnemonic.
QString withMnemonic(const QString &caption, int position)
{
    QString text = caption;
    text.replace(u'&', QStringLiteral("&&"));
    if (position >= 0)
        text.insert(position + caption.left(position).count(u'&'), u'&');
    return text;
}

QAction *makeAction(core::MenuItem &item, QObject *parent, int mnemonicPosition)
{
    auto *action = new QAction(parent);
    // Only check menu items become checkable; for the others setChecked in the observer has no
    // effect.
    action->setCheckable(dynamic_cast<core::CheckMenuItem *>(&item) != nullptr);
    QObject::connect(action, &QAction::triggered, action, [&item] { item.userClick(); });
    observe(item, action, [&item, action, mnemonicPosition] {
        action->setChecked(item.checked());
        action->setText(withMnemonic(item.caption(), mnemonicPosition));
        action->setEnabled(item.enabled());
        action->setVisible(item.visible());
    });
    return action;
}

} // namespace gui
