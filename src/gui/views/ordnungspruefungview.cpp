/*
 * Lays out the order-check window as a heading, a scrolled column of six question groups, and the
 * OK and Abbrechen buttons. questionGroup builds each group on a grid: the choice list spans
 * columns 0 and 1, the result label sits in column 2, and the remark's caption and field fill row
 * 1. The first group also gets a third row for RadioGroup1, added afterwards through the grid that
 * questionGroup made.
 */
#include "areas/ordnungspruefungform.h"
#include "gui/binder.h"
#include "gui/formview.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace gui {

namespace {

// One document question: its list and result side by side, the remark below.
QGroupBox *questionGroup(core::ChoiceList &list, core::TextField &remark, core::Label &result,
                         QWidget *parent)
{
    auto *group = new QGroupBox(list.label(), parent);
    auto *grid = new QGridLayout(group);
    // The group title does not widen a group box by itself.
    QFont titleFont = group->font();
    titleFont.setBold(true);
    // The title is measured in bold, with 40 pixels added for frame and padding, so a long title
    // still fits.
    group->setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(list.label()) + 40);
    grid->addWidget(makeWidget(list, group), 0, 0, 1, 2);
    grid->addWidget(makeWidget(result, group), 0, 2);
    grid->addWidget(new QLabel(remark.label(), group), 1, 0);
    grid->addWidget(makeWidget(remark, group), 1, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    return group;
}

void ordnungspruefung(areas::TOrdnungspruefungForm &f, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);
    outer->addWidget(headingLabel(f.TitelPanel.caption(), host));

    auto *inner = new QWidget(host);
    auto *layout = new QVBoxLayout(inner);
    QGroupBox *permit =
        questionGroup(f.WasserrechtlicheGenehmigungRadioGroup, f.LabeledEdit2, f.Label3, inner);
    // The cast relies on questionGroup giving every box a QGridLayout; row 2 is the first row
    // below the remark.
    auto *permitGrid = static_cast<QGridLayout *>(permit->layout());
    permitGrid->addWidget(new QLabel(f.RadioGroup1.label(), permit), 2, 0);
    permitGrid->addWidget(makeWidget(f.RadioGroup1, permit), 2, 1);
    layout->addWidget(permit);
    layout->addWidget(questionGroup(f.ZustimmungdesBetreibersRadioGroup, f.LabeledEdit3, f.Label4, inner));
    layout->addWidget(questionGroup(f.EntwaesserungsplanRadioGroup, f.LabeledEdit8, f.Label8, inner));
    layout->addWidget(questionGroup(f.DibtRadioGroup, f.LabeledEdit4, f.Label6, inner));
    layout->addWidget(questionGroup(f.BedienungsanleitungRadioGroup, f.LabeledEdit5, f.Label5, inner));
    layout->addWidget(questionGroup(f.BetriebstagebuchRadioGroup, f.LabeledEdit1, f.Label1, inner));
    layout->addStretch(1);
    // Only `inner` is handed to addScrolled; the heading and the buttons sit outside it in
    // `outer`.
    addScrolled(outer, inner, host);

    addButtonRow(outer, {&f.OKButton, &f.AbbrechenButton}, host);
}

} // namespace

void registerOrdnungspruefungView()
{
    registerLayout<areas::TOrdnungspruefungForm>(ordnungspruefung);
}

const LayoutsAtStart atStart(registerOrdnungspruefungView);

} // namespace gui
