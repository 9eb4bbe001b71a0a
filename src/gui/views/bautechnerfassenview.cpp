/*
 * Lays out calc::TBautechnErfassen as a bold question over two large side-by-side choice buttons,
 * followed by a button row.
 */
#include "calc/forms/bautechnerfassen.h"
#include "gui/binder.h"
#include "gui/formview.h"
#include "gui/views/calcviewhelpers.h"

#include <QVBoxLayout>

namespace gui {

namespace {

void bautechnErfassenView(calc::TBautechnErfassen &f, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);
    QWidget *question = bold(makeWidget(f.Label1, host));
    // A Maximum vertical policy keeps the question from growing; spare height goes to the stretch
    // below the buttons.
    question->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    outer->addWidget(question);
    auto *components = new QHBoxLayout;
    // Two large choices: the window is nothing but this question.
    for (core::Button *choice : {&f.JvNavPanelButton1, &f.JvNavPanelButton2}) {
        QWidget *button = makeWidget(*choice, host);
        // Three text lines high, whatever the font.
        button->setMinimumHeight(button->fontMetrics().height() * 3);
        components->addWidget(button);
    }
    outer->addLayout(components);
    outer->addStretch(1);
    addButtonRow(outer, {&f.Button1}, host);
}

} // namespace

void registerBautechnErfassenView()
{
    registerLayout<calc::TBautechnErfassen>(bautechnErfassenView);
}

const LayoutsAtStart atStart(registerBautechnErfassenView);

} // namespace gui
