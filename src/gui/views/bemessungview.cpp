/*
 * Lays out TBemessungForm as three tab pages, filled by fleischPage, kuechenPage and
 * summationPage. Each page sits in its own scrolled area with its three buttons fixed below it.
 * Page contents are numbered group boxes from group, whose shared first-column width lines fields
 * up across a page. addQuantity, addCount and addField append rows to the current group's grid.
 * Quantity edits accept digits only, counts use spin boxes, and the result groups emphasize their
 * last two labels.
 */
#include "calc/forms/bemessungform.h"
#include "calc/forms/eingabe.h"
#include "gui/binder.h"
#include "gui/formview.h"
#include "gui/views/calcviewhelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>

namespace gui {

namespace {

using calcviews::addField;
using calcviews::applyKeyFilter;
using calcviews::emphasize;

// Per-character test for the quantity validator: a character passes when ziffernTaste accepts it
// and it is not the backspace control character.
bool digit(QChar c)
{
    return c != u'\b' && calc::eingabe::ziffernTaste(c);
}

// A quantity field whose caption is a label of its own, so both grey out together.
QWidget *addQuantity(QGridLayout *grid, core::Label &label, core::TextField &field, QWidget *parent,
                     core::Control *unit = nullptr)
{
    // An empty grid starts at row 0; otherwise the new row goes below every existing one.
    const int row = grid->count() == 0 ? 0 : grid->rowCount();
    // The caption comes from its own label control, and the cast relies on makeWidget returning a
    // QLabel for it.
    auto *text = static_cast<QLabel *>(makeWidget(label, parent));
    text->setWordWrap(true);
    grid->addWidget(text, row, 0);
    QWidget *edit = makeWidget(field, parent);
    applyKeyFilter(edit, digit);
    // Wide enough for the largest plausible amount, not the whole window.
    edit->setMaximumWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("0000000000")) + 16);
    // Without a unit, the edit sits alone in column 1. With one, the edit, the unit and a trailing
    // stretch share that cell through a nested row.
    if (!unit) {
        grid->addWidget(edit, row, 1);
        return edit;
    }
    // The unit right beside the number, not beyond the widest field of the group.
    auto *withUnit = new QHBoxLayout;
    withUnit->addWidget(edit);
    withUnit->addWidget(makeWidget(*unit, parent));
    withUnit->addStretch(1);
    grid->addLayout(withUnit, row, 1);
    return edit;
}

// Every group of a page starts its fields at the same column; fields keep the width of
// their content and the space left over stays on the right.
QGroupBox *group(const QString &title, QWidget *parent, QGridLayout *&grid)
{
    auto *box = new QGroupBox(title, parent);
    // grid is an out-parameter: callers pass one pointer and reuse it, so after each call it
    // points to the newest group's grid.
    grid = new QGridLayout(box);
    // Column 0 is at least 44 average characters wide in every group, which lines up column 1
    // across all groups of a page. Column 3 alone takes the spare width.
    grid->setColumnMinimumWidth(0, box->fontMetrics().averageCharWidth() * 44);
    grid->setColumnStretch(3, 1);
    return box;
}

// A count of appliances: a spin box beside its caption.
void addCount(QGridLayout *grid, core::TextField &field, QWidget *parent)
{
    const int row = grid->count() == 0 ? 0 : grid->rowCount();
    auto *label = new QLabel(field.label(), parent);
    label->setWordWrap(true);
    grid->addWidget(label, row, 0);
    QWidget *box = makeCountBox(field, 999, parent);
    // The buddy link lets the caption's mnemonic move focus to the spin box.
    label->setBuddy(box);
    grid->addWidget(box, row, 1);
}

// Section 2 of every page: one labelled row per factor choice list, in the order given.
QGroupBox *factorGroup(std::initializer_list<core::ChoiceList *> factors, QWidget *parent)
{
    QGridLayout *grid = nullptr;
    auto *box =
        group(QStringLiteral("2. Faktoren  (Nenngröße: Qs × Fd × Ft × Fr, aufgerundet)"), parent, grid);
    for (core::ChoiceList *c : factors)
        addField(grid, *c, box);
    return box;
}

// Last section of a page: the first label plain, then the other two emphasized as the main
// results.
QGroupBox *resultGroup(const QString &title, core::Label &way, core::Label &ns, core::Label &volume,
                       QWidget *parent)
{
    QGridLayout *grid = nullptr;
    auto *box = group(title, parent, grid);
    addField(grid, way, box);
    emphasize(addField(grid, ns, box));
    emphasize(addField(grid, volume, box));
    return box;
}

// A leading stretch pushes the buttons to the right end of the row.
QHBoxLayout *buttonRow(std::initializer_list<core::Button *> buttons, QWidget *parent)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    for (core::Button *b : buttons)
        row->addWidget(makeWidget(*b, parent));
    return row;
}

// Each page scrolls on its own, so nothing is cut off on a small screen.

void fleischPage(calc::TBemessungForm &f, QVBoxLayout *page, QWidget *host)
{
    // Four sections stacked in order: amount, factors, sludge trap, result. Each group call
    // repoints grid to the new section's grid.
    QGridLayout *grid = nullptr;
    auto *amount = group(
        QStringLiteral("1. Schmutzwasseranfall  (Qs = V / d × b × a / (t × 3600); ohne Schlachttage d = 5)"),
        host, grid);
    addQuantity(grid, f.VEditLabel, f.VEdit, amount);
    addQuantity(grid, f.MpEditLabel, f.MpEdit, amount);
    addField(grid, f.tEdit, amount);
    addField(grid, f.ComboBox1, amount);
    addField(grid, f.FRadioGroup, amount);
    auto *note = static_cast<QLabel *>(makeWidget(f.FussnoteLabel, amount));
    note->setWordWrap(true);
    // The footnote spans all four columns of a new row below the last field, so it wraps across
    // the group's full width.
    grid->addWidget(note, grid->rowCount(), 0, 1, 4);
    page->addWidget(amount);
    page->addWidget(factorGroup({&f.FdRadioGroup, &f.FtRadioGroup, &f.FrRadioGroup}, host));
    auto *trap =
        group(QStringLiteral("3. Schlammfang  (Nenngröße × 200 Liter mit Schlachtung, sonst × 100 Liter)"),
              host, grid);
    addField(grid, f.RadioGroup5, trap);
    page->addWidget(trap);
    page->addWidget(resultGroup(QStringLiteral("4. Ergebnis"), f.QsLabel, f.NSLabel, f.SFLabel, host));
    page->addStretch(1);
}

void kuechenPage(calc::TBemessungForm &f, QVBoxLayout *page, QWidget *host)
{
    // Same pattern with three sections. The meal count gets its unit right beside it through the
    // unit argument of addQuantity.
    QGridLayout *grid = nullptr;
    auto *amount =
        group(QStringLiteral("1. Schmutzwasseranfall  (V = M × Liter je Essen;  Qs = V × F / (t × 3600))"),
              host, grid);
    addField(grid, f.Anwendungsfalledit, amount);
    addQuantity(grid, f.VkEditLabel, f.VkEdit, amount);
    addQuantity(grid, f.mkeditLabel, f.mkedit, amount, &f.mkeditUnit);
    addField(grid, f.tkedit, amount);
    page->addWidget(amount);
    page->addWidget(factorGroup({&f.fdkradiogroup, &f.ftkRadiogroup, &f.frkradiogroup}, host));
    page->addWidget(resultGroup(QStringLiteral("3. Ergebnis  (Schlammfang = Nenngröße × 100 Liter)"),
                                f.QsKLabel, f.NSKLabel, f.SFKLAbel, host));
    page->addStretch(1);
}

void summationPage(calc::TBemessungForm &f, QVBoxLayout *page, QWidget *host)
{
    // Two columns: the fourteen appliance counts on the left, and the valves, factors, trap and
    // result stacked on the right. f.Anzahlfelder needs at least 17 entries: 0–13 for the
    // appliances and 14–16 for the valves.
    auto *columns = new QHBoxLayout;
    QGridLayout *grid = nullptr;
    auto *appliances =
        group(QStringLiteral("1. Kücheneinrichtungsgegenstand / Anzahl  (Qs = Summe aus n × q × Z(n))"), host,
              grid);
    for (std::size_t i = 0; i < 14; ++i)
        addCount(grid, *f.Anzahlfelder[i], appliances);
    columns->addWidget(appliances, 1);
    auto *right = new QVBoxLayout;
    auto *valves = group(QStringLiteral("Auslaufventile Nenndurchmesser nach ISO 228-1"), host, grid);
    for (std::size_t i = 14; i < 17; ++i)
        addCount(grid, *f.Anzahlfelder[i], valves);
    right->addWidget(valves);
    right->addWidget(factorGroup({&f.RadioGroup1, &f.RadioGroup2, &f.RadioGroup3}, host));
    auto *trap =
        group(QStringLiteral("3. Schlammfang  (Nenngröße × 200 Liter mit Schlachtung, sonst × 100 Liter)"),
              host, grid);
    addField(grid, f.RadioGroup4, trap);
    right->addWidget(trap);
    right->addWidget(resultGroup(QStringLiteral("4. Ergebnis"), f.QsSLabel, f.Label31, f.Label32, host));
    right->addStretch(1);
    columns->addLayout(right, 1);
    page->addLayout(columns);
    page->addStretch(1);
}

void bemessungView(calc::TBemessungForm &f, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);
    auto *tabs = makePages(f.PageControl1, host);
    // Entry i of pages and buttons belongs to tab i, so both arrays must follow the tab order of
    // f.PageControl1, which needs at least three pages.
    const std::array<void (*)(calc::TBemessungForm &, QVBoxLayout *, QWidget *), 3> pages{
        fleischPage, kuechenPage, summationPage};
    const std::array<std::initializer_list<core::Button *>, 3> buttons{
        {{&f.Button2, &f.Button1, &f.Button6},
         {&f.Button4, &f.Button3, &f.Button5},
         {&f.Button8, &f.Button9, &f.Button7}}};
    for (int i = 0; i < 3; ++i) {
        QWidget *page = tabs->widget(i);
        auto *pageLayout = new QVBoxLayout(page);
        // No margins, so the scroll area fills the tab page edge to edge.
        pageLayout->setContentsMargins(0, 0, 0, 0);
        auto *content = new QWidget(page);
        // The page function builds into a fresh content widget, which addScrolled then places in
        // the page layout.
        pages[std::size_t(i)](f, new QVBoxLayout(content), content);
        addScrolled(pageLayout, content, page);
        // Below the scrolled part: the page's buttons stay in reach on a small screen.
        pageLayout->addLayout(buttonRow(buttons[std::size_t(i)], page));
    }
    outer->addWidget(tabs, 1);
}

} // namespace

void registerBemessungView()
{
    registerLayout<calc::TBemessungForm>(bemessungView);
}

const LayoutsAtStart atStart(registerBemessungView);

} // namespace gui
