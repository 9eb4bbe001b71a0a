/*
 * Lays out the detergent window as two stacked groups built by slotGroup, with three choice lists
 * in the first and two in the second. Each group shows one wrapping caption and choice list per
 * row, then its remark, with the result label beneath the remark field.
 */
#include "areas/waschmittelform.h"
#include "gui/binder.h"
#include "gui/formview.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace gui {

namespace {

// The lists of one slot with their captions, then the remark and the slot's result.
QGroupBox *slotGroup(const QString &title, std::initializer_list<core::ChoiceList *> lists,
                     core::TextField &remark, core::Label &result, QWidget *parent)
{
    auto *group = new QGroupBox(title, parent);
    auto *grid = new QGridLayout(group);
    for (core::ChoiceList *list : lists) {
        // rowCount gives the next free row, so the lists appear in the order given.
        const int row = grid->rowCount();
        auto *caption = new QLabel(list->label(), group);
        caption->setWordWrap(true);
        grid->addWidget(caption, row, 0);
        grid->addWidget(makeWidget(*list, group), row, 1);
    }
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(remark.label(), group), row, 0);
    grid->addWidget(makeWidget(remark, group), row, 1);
    // The result sits below the remark field in column 1, and column 0 of that row stays empty.
    grid->addWidget(makeWidget(result, group), row + 1, 1);
    // Spare width splits 3:2; for example, 500 spare pixels give 300 to the captions and 200 to
    // the lists.
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    return group;
}

void waschmittel(areas::TWaschmittelForm &f, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);
    outer->addWidget(headingLabel(f.TitelPanel.caption(), host));
    outer->addWidget(
        slotGroup(QStringLiteral("Wasch- und Reinigungsmittel"),
                  {&f.WaschmittelRadioGroup, &f.EnzymeRadioGroup, &f.BeeintraechtigungRadioGroup},
                  f.LabeledEdit6, f.Label6, host));
    outer->addWidget(slotGroup(QStringLiteral("Anwendungsbegrenzung"),
                               {&f.GrobstoffeRadioGroup, &f.EinleitungRadioGroup}, f.LabeledEdit1, f.Label1,
                               host));
    outer->addStretch(1);
    addButtonRow(outer, {&f.OKButton, &f.AbbrechenButton}, host);
    host->setMinimumWidth(900);
}

} // namespace

void registerWaschmittelView()
{
    registerLayout<areas::TWaschmittelForm>(waschmittel);
}

const LayoutsAtStart atStart(registerWaschmittelView);

} // namespace gui
