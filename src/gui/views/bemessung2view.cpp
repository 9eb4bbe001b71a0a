/*
 * Lays out TBemessung2Form as two stacked questions, each a titled box holding a choice list and
 * its result label. Below them come a remark edit with its caption, a stretch, and the OK button
 * row.
 */
#include "calc/forms/bemessung2form.h"
#include "gui/binder.h"
#include "gui/formview.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace gui {

namespace {

QGroupBox *question(core::ChoiceList &answer, core::Label &result, QWidget *parent)
{
    auto *box = new QGroupBox(answer.label(), parent);
    // The box is kept at least a fifth wider than its title text plus 40 pixels; a 200-pixel title
    // gives a 280-pixel minimum.
    box->setMinimumWidth(box->fontMetrics().horizontalAdvance(answer.label()) * 6 / 5 + 40);
    auto *row = new QHBoxLayout(box);
    row->addWidget(makeWidget(answer, box));
    row->addWidget(makeWidget(result, box), 1);
    return box;
}

void bemessung2View(calc::TBemessung2Form &f, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);
    outer->addWidget(question(f.RadioGroup1, f.Label2, host));
    outer->addWidget(question(f.RadioGroup2, f.Label7, host));
    auto *remark = new QHBoxLayout;
    remark->addWidget(new QLabel(f.LabeledEdit1.label(), host));
    remark->addWidget(makeWidget(f.LabeledEdit1, host), 1);
    outer->addLayout(remark);
    outer->addStretch(1);
    addButtonRow(outer, {&f.OKButton}, host);
}

} // namespace

void registerBemessung2View()
{
    registerLayout<calc::TBemessung2Form>(bemessung2View);
}

const LayoutsAtStart atStart(registerBemessung2View);

} // namespace gui
