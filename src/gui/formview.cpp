/*
 * Builds Qt dialogs for form models: a layout function registered for the form's own class, or
 * else a generic labelled grid of its controls. FormDialog hooks the form's caption and close
 * observers, sizes itself to its content within the screen, and ties Enter and Escape to the
 * dialog's own confirming and cancelling buttons found by caption. The helpers here (tabs, rows,
 * panel boxes, button rows, scroll areas) are what the layouts use to place bound widgets.
 */
#include "gui/formview.h"

#include "gui/binder.h"
#include "gui/qtui.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <unordered_map>

namespace gui {

namespace {

// Opens as large as its content wants (up to a limit) but may be made as small as the
// screen needs: the content then scrolls. A minimum size would push windows off a small screen.
class WantedSizeScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;
    // Asked when the window opens, once the look has set fonts and margins of the content.
    QSize sizeHint() const override
    {
        // The scroll bar's width and 4 pixels each way are added so the content fits at the wanted
        // size without a scroll bar.
        const QSize content = widget() ? widget()->sizeHint() : QSize();
        return content + QSize(verticalScrollBar()->sizeHint().width() + 4, 4);
    }
};

} // namespace

namespace {

// A function-local static is built on first use, so registrations made by other files during
// static initialisation find it ready whatever their order.
std::unordered_map<std::type_index, Layout> &layouts()
{
    static std::unordered_map<std::type_index, Layout> registry;
    return registry;
}

} // namespace

void registerLayoutFor(std::type_index window, Layout layout)
{
    // A second registration for the same class replaces the first.
    layouts().insert_or_assign(window, std::move(layout));
}

bool hasLayout(const core::Form &form)
{
    // typeid of a reference to a polymorphic form yields its dynamic class, the key layouts are
    // stored under.
    return layouts().count(typeid(form)) > 0;
}

QWidget *widgetOf(core::Control &control, QWidget *parent)
{
    if (control.kind() == core::ControlKind::PageControl)
        return makePages(static_cast<core::PageControl &>(control), parent);
    return makeWidget(control, parent);
}

QTabWidget *makePages(core::PageControl &pages, QWidget *parent)
{
    auto *tabs = new QTabWidget(parent);
    // Each tab holds an empty widget; only the captions and the selection are bound here.
    for (core::Page *page : pages.pages())
        tabs->addTab(new QWidget(tabs), page->caption());
    // The shared flag stops feedback: while paint or a rollback sets the index, the resulting
    // currentChanged is ignored.
    auto updating = std::make_shared<bool>(false);
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [&pages, updating, tabs](int index) {
        if (*updating)
            return;
        // When the model refuses the choice, the tab bar goes back to the model's own index.
        if (!pages.userSelect(index)) {
            *updating = true;
            tabs->setCurrentIndex(pages.index());
            *updating = false;
        }
    });
    const auto paint = [&pages, tabs, updating] {
        *updating = true;
        for (int i = 0; i < static_cast<int>(pages.pages().size()); ++i) {
            tabs->setTabVisible(i, pages.pages()[i]->visible());
            tabs->setTabEnabled(i, pages.pages()[i]->enabled());
        }
        tabs->setCurrentIndex(pages.index());
        *updating = false;
    };
    // Repainted on changes of the page control and of each page, since visibility and enabled
    // state live on the pages.
    observe(pages, tabs, paint);
    for (core::Page *page : pages.pages())
        observe(*page, tabs, paint);
    return tabs;
}

void addRows(QGridLayout *grid, core::Form &form, const QStringList &names, QWidget *parent, int column)
{
    for (const QString &name : names) {
        core::Control *control = form.control(name);
        // Names without a control on the form are skipped.
        if (!control)
            continue;
        // Each control is appended below the rows already in the grid; one without a label leaves
        // the label cell empty.
        const int row = grid->rowCount();
        if (!control->label().isEmpty())
            grid->addWidget(new QLabel(control->label(), parent), row, column);
        grid->addWidget(widgetOf(*control, parent), row, column + 1);
    }
}

void fillGeneric(core::Form &form, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);
    auto *inner = new QWidget(host);
    auto *grid = new QGridLayout(inner);
    grid->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (core::Control *c : form.controls()) {
        using K = core::ControlKind;
        // Panels, pages and menu items get no row; buttons go to the row at the bottom.
        if (c->kind() == K::Panel || c->kind() == K::Page || c->kind() == K::MenuItem)
            continue;
        if (c->kind() == K::Button) {
            buttons->addWidget(makeWidget(*c, host));
            continue;
        }
        const int row = grid->rowCount();
        // A control without a label is labelled by its name, except labels and check boxes, which
        // show their own text.
        const QString label = c->label().isEmpty() && c->kind() != K::Label && c->kind() != K::CheckBox
                                  ? c->name()
                                  : c->label();
        if (!label.isEmpty())
            grid->addWidget(new QLabel(label, inner), row, 0);
        grid->addWidget(widgetOf(*c, inner), row, 1);
    }
    // An empty stretching row below the last control keeps the rows at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    addScrolled(outer, inner, host);
    outer->addLayout(buttons);
}

void addScrolled(QBoxLayout *layout, QWidget *inner, QWidget *host)
{
    auto *scroll = new WantedSizeScrollArea(host);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(inner);
    layout->addWidget(scroll, 1);
}

QWidget *bold(QWidget *widget)
{
    widget->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return widget;
}

QLabel *headingLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    bold(label);
    return label;
}

QGroupBox *panelBox(core::Panel &panel, QWidget *parent)
{
    auto *box = new QGroupBox(panel.caption(), parent);
    // The guard makes a paint after the box is gone do nothing.
    QPointer<QGroupBox> guard(box);
    const auto paint = [&panel, guard] {
        if (!guard)
            return;
        guard->setVisible(panel.visible());
        guard->setEnabled(panel.enabled());
        const QColor color = delphiColor(panel.color());
        // Starts from the parent's palette, so an invalid colour (a system colour) leaves the
        // inherited look.
        QPalette palette = guard->parentWidget()->palette();
        if (color.isValid())
            palette.setColor(QPalette::Window, color);
        guard->setPalette(palette);
        guard->setAutoFillBackground(color.isValid());
    };
    panel.setObserver(paint);
    // The panel's observer is cleared with the box, so the panel no longer calls into this
    // widget's paint.
    QObject::connect(box, &QObject::destroyed, [&panel] { panel.setObserver(nullptr); });
    paint();
    return box;
}

void addButtonRow(QBoxLayout *layout, std::initializer_list<core::Button *> buttons, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    for (core::Button *button : buttons)
        row->addWidget(makeWidget(*button, parent));
    layout->addLayout(row);
}

FormDialog::FormDialog(core::Form &form, QWidget *parent)
    : QDialog(parent)
    , m_form(form)
{
    setWindowTitle(form.caption());
    // Both observers capture this and are cleared in the destructor.
    form.setCaptionObserver([this] { setWindowTitle(m_form.caption()); });
    form.setCloseObserver([this] { accept(); });
    addHelpKey(this, form.className());
    // Looked up by the form's dynamic class, as hasLayout does.
    const auto layout = layouts().find(typeid(form));
    if (layout != layouts().end())
        layout->second(form, this);
    else
        fillGeneric(form, this);
    // Runs after the layout, since it searches the buttons the layout created.
    bindDialogKeys();
}

void FormDialog::bindDialogKeys()
{
    static const QStringList confirming = {QStringLiteral("OK"), QStringLiteral("Ok"),
                                           QStringLiteral("Fertig"), QStringLiteral("Speichern")};
    static const QStringList cancelling = {QStringLiteral("Abbrechen"), QStringLiteral("Abbruch"),
                                           QStringLiteral("Schließen")};
    // The first button with a confirming caption becomes the default; the first with a cancelling
    // caption is kept for reject. Captions are compared exactly after trimming.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        // Only the confirming button answers Enter; any other would act on a stray key press.
        button->setAutoDefault(false);
        const QString text = button->text().trimmed();
        if (!m_confirm && confirming.contains(text)) {
            m_confirm = button;
            button->setDefault(true);
        } else if (!m_cancel && cancelling.contains(text)) {
            m_cancel = button;
        }
    }
}

FormDialog::~FormDialog()
{
    m_form.setCaptionObserver(nullptr);
    m_form.setCloseObserver(nullptr);
}

void FormDialog::setVisible(bool visible)
{
    // Qt would open a window at most two thirds of the screen; on a small laptop screen a
    // window may take what its content wants, up to the screen less the frame.
    if (visible && !testAttribute(Qt::WA_Resized)) {
        const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
        const QSize available =
            screen ? screen->availableGeometry().size() - QSize(16, 48) : QSize(1024, 600);
        resize(sizeHint().expandedTo(minimumSizeHint()).boundedTo(available));
    }
    QDialog::setVisible(visible);
}

void FormDialog::reject()
{
    // Escape and the window's close box do what the window's own cancel button does.
    if (m_cancel && m_cancel->isVisible() && m_cancel->isEnabled()) {
        m_cancel->click();
        return;
    }
    if (m_form.canClose()) {
        m_form.close();
        QDialog::reject();
    }
}

} // namespace gui
