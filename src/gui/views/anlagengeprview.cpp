/*
 * Lays out the window of areas::TAnlagenGepr: a bold heading label, six check boxes in a grid, a
 * group captioned by Label2 with rows for LabeledEdit1 to LabeledEdit3, and a button row;
 * registerAnlagenGeprView hands the layout to registerLayout for the form's type.
 */
#include "areas/anlagengepr.h"
#include "gui/binder.h"
#include "gui/formview.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace gui {

namespace {

void anlagenGepr(areas::TAnlagenGepr &f, QWidget *host)
{
    auto *layout = new QVBoxLayout(host);
    layout->addWidget(bold(makeWidget(f.Label1, host)));
    auto *grid = new QGridLayout;
    grid->addWidget(makeWidget(f.CheckBox1, host), 0, 0);
    grid->addWidget(makeWidget(f.CheckBox2, host), 1, 0);
    grid->addWidget(makeWidget(f.CheckBox3, host), 2, 0);
    grid->addWidget(makeWidget(f.CheckBox4, host), 3, 0);
    grid->addWidget(makeWidget(f.CheckBox5, host), 4, 0);
    // Edit1 and Edit2 sit beside the fifth and sixth check boxes; column 1 takes the spare width.
    grid->addWidget(makeWidget(f.Edit1, host), 4, 1);
    grid->addWidget(makeWidget(f.CheckBox6, host), 5, 0);
    grid->addWidget(makeWidget(f.Edit2, host), 5, 1);
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    auto *names = new QGroupBox(f.Label2.caption(), host);
    auto *ng = new QGridLayout(names);
    addRows(ng, f,
            {QStringLiteral("LabeledEdit1"), QStringLiteral("LabeledEdit2"), QStringLiteral("LabeledEdit3")},
            names);
    layout->addWidget(names);
    addButtonRow(layout, {&f.Button1}, host);
}

} // namespace

void registerAnlagenGeprView()
{
    registerLayout<areas::TAnlagenGepr>(anlagenGepr);
}

const LayoutsAtStart atStart(registerAnlagenGeprView);

} // namespace gui
