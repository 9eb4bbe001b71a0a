#include "gui/formview.h"

#include "gui/binder.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace gui {

namespace {

QHash<QString, Layout> &layouts()
{
    static QHash<QString, Layout> registry;
    return registry;
}

} // namespace

void registerLayout(const QString &className, Layout layout)
{
    layouts().insert(className, std::move(layout));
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
    for (core::Page *page : pages.pages())
        tabs->addTab(new QWidget(tabs), page->caption());
    auto updating = std::make_shared<bool>(false);
    QObject::connect(tabs, &QTabWidget::currentChanged, tabs, [&pages, updating, tabs](int index) {
        if (*updating)
            return;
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
    observe(pages, tabs, paint);
    for (core::Page *page : pages.pages())
        observe(*page, tabs, paint);
    return tabs;
}

void addRows(QGridLayout *grid, core::Form &form, const QStringList &names, QWidget *parent, int column)
{
    for (const QString &name : names) {
        core::Control *control = form.control(name);
        if (!control)
            continue;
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
        if (c->kind() == K::Panel || c->kind() == K::Page || c->kind() == K::MenuItem)
            continue;
        if (c->kind() == K::Button) {
            buttons->addWidget(makeWidget(*c, host));
            continue;
        }
        const int row = grid->rowCount();
        const QString label = c->label().isEmpty() && c->kind() != K::Label && c->kind() != K::CheckBox
                                  ? c->name()
                                  : c->label();
        if (!label.isEmpty())
            grid->addWidget(new QLabel(label, inner), row, 0);
        grid->addWidget(widgetOf(*c, inner), row, 1);
    }
    grid->setRowStretch(grid->rowCount(), 1);
    addScrolled(outer, inner, host);
    outer->addLayout(buttons);
}

void addScrolled(QBoxLayout *layout, QWidget *inner, QWidget *host, QSize limit)
{
    auto *scroll = new QScrollArea(host);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(inner);
    const QSize wanted = inner->sizeHint() + QSize(scroll->verticalScrollBar()->sizeHint().width() + 4, 4);
    scroll->setMinimumSize(wanted.boundedTo(limit));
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
    form.setCaptionObserver([this] { setWindowTitle(m_form.caption()); });
    form.setCloseObserver([this] { accept(); });
    const auto layout = layouts().value(form.className());
    if (layout)
        layout(form, this);
    else
        fillGeneric(form, this);
}

FormDialog::~FormDialog()
{
    m_form.setCaptionObserver(nullptr);
    m_form.setCloseObserver(nullptr);
}

void FormDialog::reject()
{
    if (m_form.canClose()) {
        m_form.close();
        QDialog::reject();
    }
}

} // namespace gui
