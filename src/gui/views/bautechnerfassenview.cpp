#include "calc/forms/bautechnerfassen.h"
#include "gui/binder.h"
#include "gui/formview.h"
#include "gui/views/calcviewhelpers.h"

#include <QVBoxLayout>

namespace gui {

namespace {

void bautechnErfassenView(app::TBautechnErfassen &f, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);
    outer->addWidget(bold(makeWidget(f.Label1, host)));
    auto *components = new QHBoxLayout;
    components->addWidget(makeWidget(f.JvNavPanelButton1, host));
    components->addWidget(makeWidget(f.JvNavPanelButton2, host));
    outer->addLayout(components);
    outer->addStretch(1);
    addButtonRow(outer, {&f.Button1}, host);
}

} // namespace

void registerBautechnErfassenView()
{
    registerLayout<app::TBautechnErfassen>(bautechnErfassenView);
}

} // namespace gui
