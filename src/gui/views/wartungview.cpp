/*
 * Lays out the maintenance window as two titled columns, care and disposal, side by side in a
 * scrolled area. section adds a group box to the shared row with equal stretch and returns its
 * inner layout. question builds one untitled group with a wrapping caption above its list and
 * result. addBelow appends a labelled control to such a group; it needs a box made by question,
 * since it casts the box's layout to QGridLayout.
 */
#include "areas/wartungform.h"
#include "gui/binder.h"
#include "gui/formview.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace gui {

namespace {

// One question: its caption above, list and result side by side.
QGroupBox *question(core::ChoiceList &list, core::Label &result, QWidget *parent)
{
    // The box is untitled and carries its caption as a wrapping label inside, so long questions
    // break over several lines.
    auto *group = new QGroupBox(parent);
    auto *grid = new QGridLayout(group);
    auto *caption = new QLabel(list.label(), group);
    caption->setWordWrap(true);
    grid->addWidget(caption, 0, 0, 1, 2);
    grid->addWidget(makeWidget(list, group), 1, 0);
    grid->addWidget(makeWidget(result, group), 1, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return group;
}

// A labelled control below a question, in the same group.
void addBelow(QGroupBox *group, core::Control &control)
{
    auto *grid = static_cast<QGridLayout *>(group->layout());
    // question fills rows 0 and 1, so the first call adds row 2.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(control.label(), group), row, 0);
    grid->addWidget(makeWidget(control, group), row, 1);
}

QVBoxLayout *section(const QString &title, QWidget *parent, QHBoxLayout *columns)
{
    auto *box = new QGroupBox(title, parent);
    auto *layout = new QVBoxLayout(box);
    // Equal stretch 1 gives both columns the same width.
    columns->addWidget(box, 1);
    return layout;
}

void wartung(areas::TWartungform &f, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);
    outer->addWidget(headingLabel(f.TitelPanel.caption(), host));

    auto *inner = new QWidget(host);
    auto *columns = new QHBoxLayout(inner);

    QVBoxLayout *care = section(QStringLiteral("Eigenkontrolle und Wartung"), inner, columns);
    QGroupBox *selfMonitoring = question(f.RadioGroup1, f.Label2, inner);
    addBelow(selfMonitoring, f.ComboBox1);
    // Adding the group to the section's layout moves it from `inner` into the section box.
    care->addWidget(selfMonitoring);
    care->addWidget(question(f.RadioGroup2, f.Label7, inner));
    care->addWidget(question(f.WartungRadioGroup, f.Label3, inner));
    QGroupBox *expertise = question(f.SachkundeRadioGroup, f.Label4, inner);
    addBelow(expertise, f.BemerkungLabel);
    care->addWidget(expertise);
    // The stretch keeps the questions at the top when a column is taller than its content.
    care->addStretch(1);

    QVBoxLayout *disposal = section(QStringLiteral("Entsorgung"), inner, columns);
    QGroupBox *disposer = question(f.RadioGroup3, f.Label6, inner);
    addBelow(disposer, f.EntsorgungRadioGroup);
    disposal->addWidget(disposer);
    QGroupBox *monthly = question(f.EntsorgungsTurnusRadioGroup, f.Label8, inner);
    addBelow(monthly, f.EntsorgungsturnusEdit);
    disposal->addWidget(monthly);
    disposal->addWidget(question(f.RadioGroup4, f.Label9, inner));
    disposal->addWidget(question(f.RadioGroup5, f.Label10, inner));
    QGroupBox *records = question(f.EntsorgungsnachweisRadioGroup, f.Label11, inner);
    addBelow(records, f.LabeledEdit1);
    disposal->addWidget(records);
    disposal->addStretch(1);

    addScrolled(outer, inner, host);

    addButtonRow(outer, {&f.OKButton, &f.AbbrechenButton}, host);
}

} // namespace

void registerWartungView()
{
    registerLayout<areas::TWartungform>(wartung);
}

const LayoutsAtStart atStart(registerWartungView);

} // namespace gui
