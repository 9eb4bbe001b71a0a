#include "areas/freiertextform.h"
#include "gui/binder.h"
#include "gui/formview.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace gui {

namespace {

void freierText(areas::TFreierTextForm &f, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);
    outer->addWidget(new QLabel(f.LabeledEdit1.label(), host));
    outer->addWidget(makeWidget(f.LabeledEdit1, host));
    addButtonRow(outer, {&f.Button1, &f.Button2}, host);
    host->setMinimumWidth(480);
    host->setFixedHeight(outer->sizeHint().height());
    // A small prompt over the condition window, without a frame of its own.
    host->setWindowFlag(Qt::FramelessWindowHint);
}

} // namespace

void registerFreierTextView()
{
    registerLayout<areas::TFreierTextForm>(freierText);
}

const LayoutsAtStart atStart(registerFreierTextView);

} // namespace gui
