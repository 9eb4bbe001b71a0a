#include "calc/forms/bautechnikfa.h"
#include "calc/forms/bautechniksf.h"
#include "gui/binder.h"
#include "gui/formview.h"
#include "gui/views/calcviewhelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace gui {

namespace {

using calcviews::addField;
using calcviews::applyKeyFilter;
using calcviews::emphasize;

// What the numbers in the field labels measure; the sketch uses the same numbering.
const char *const Bemassung[] = {"(1) Durchmesser Schachtdeckel",
                                 "(2) Höhe Schachtdeckel",
                                 "(3) Höhe Schachthals",
                                 "(4) Durchmesser Schachthals",
                                 "(5) Konus Durchmesser oben",
                                 "(6) Konus Länge der Schräge",
                                 "(7) Konus Durchmesser unten",
                                 "(8) Höhe Deckenplatte",
                                 "(9) Durchmesser Deckenplattenöffnung",
                                 "(10) Höhe Aufsatz",
                                 "(11) Höhe Monolith",
                                 "(12) Durchmesser Aufsatz / Monolith",
                                 "(13) Höhe Einlauf über Sohle",
                                 "(14) Höhe Auslauf über Sohle"};

QGroupBox *partGroup(app::TBautechnik &f, const app::TBautechnik::Teil &teil, QWidget *parent)
{
    auto *box = new QGroupBox(teil.gruppe.title, parent);
    auto *grid = new QGridLayout(box);
    grid->addWidget(new QLabel(teil.vorhanden.label(), box), 0, 0);
    grid->addWidget(makeWidget(teil.vorhanden, box), 0, 1);
    core::CheckBox *second = teil.rechteck ? teil.rechteck : &f.CheckBox12;
    grid->addWidget(makeWidget(*second, box), 0, 2, 1, 2);
    app::TDeckelKreis &g = teil.gruppe;
    const std::array<std::array<core::Control *, 3>, 3> rows{{{&g.Label1, &g.Edit1, &g.Label2},
                                                              {&g.Label3, &g.Edit2, &g.Label4},
                                                              {&g.Label5, &g.Edit3, &g.Label6}}};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(makeWidget(*rows[std::size_t(r)][0], box), r + 1, 0);
        QWidget *edit = makeWidget(*rows[std::size_t(r)][1], box);
        applyKeyFilter(edit, &app::TBautechnik::DeckelEdit1KeyPress);
        grid->addWidget(edit, r + 1, 1);
        grid->addWidget(makeWidget(*rows[std::size_t(r)][2], box), r + 1, 2);
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return box;
}

void bautechnikView(core::Form &form, QWidget *host)
{
    auto &f = static_cast<app::TBautechnik &>(form);
    auto *outer = new QVBoxLayout(host);
    auto *heading = new QLabel(f.KopfPanel.caption(), host);
    emphasize(heading);
    outer->addWidget(heading);

    auto *scroll = new QScrollArea(host);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    scroll->setWidget(content);
    auto *columns = new QHBoxLayout(content);

    auto *parts = new QGridLayout;
    for (std::size_t i = 0; i < f.Teile.size(); ++i)
        parts->addWidget(partGroup(f, f.Teile[i], content), int(i) / 2, int(i) % 2, Qt::AlignTop);
    parts->setRowStretch(3, 1);
    columns->addLayout(parts, 3);

    auto *right = new QVBoxLayout;
    auto *pipes = new QGroupBox(QStringLiteral("Öffnungen, Zulauf und Ablauf"), content);
    auto *pipeGrid = new QGridLayout(pipes);
    addField(pipeGrid, f.Anzahl, pipes);
    addField(pipeGrid, f.EinlaufD, pipes);
    applyKeyFilter(addField(pipeGrid, f.EinlaufH, pipes), &app::TBautechnik::DeckelEdit1KeyPress);
    pipeGrid->addWidget(new QLabel(QStringLiteral("meter"), pipes), pipeGrid->rowCount() - 1, 2);
    addField(pipeGrid, f.AuslaufD, pipes);
    applyKeyFilter(addField(pipeGrid, f.AuslaufH, pipes), &app::TBautechnik::DeckelEdit1KeyPress);
    pipeGrid->addWidget(new QLabel(QStringLiteral("meter"), pipes), pipeGrid->rowCount() - 1, 2);
    pipeGrid->setColumnStretch(1, 1);
    right->addWidget(pipes);

    auto *results = new QGroupBox(QStringLiteral("Ergebnisse"), content);
    auto *resultGrid = new QGridLayout(results);
    for (core::Label *l : {&f.MGesamt, &f.LGesamt, &f.MBetrieb, &f.LBetrieb, &f.QMGesamt})
        emphasize(addField(resultGrid, *l, results));
    resultGrid->setColumnStretch(1, 1);
    right->addWidget(results);

    auto *legend = new QGroupBox(QStringLiteral("Bemaßung"), content);
    auto *legendGrid = new QGridLayout(legend);
    for (int i = 0; i < 14; ++i)
        legendGrid->addWidget(new QLabel(QString::fromUtf8(Bemassung[i]), legend), i % 7, i / 7);
    right->addWidget(legend);
    right->addStretch(1);
    columns->addLayout(right, 2);
    calcviews::fitScroll(scroll, content);
    outer->addWidget(scroll, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (core::Button *b : {&f.Button1, &f.JvXPButton1, &f.AbbrechenButton})
        buttons->addWidget(makeWidget(*b, host));
    outer->addLayout(buttons);
}

} // namespace

void registerBautechnikView()
{
    registerLayout(QStringLiteral("TBautechnikFA"), bautechnikView);
    registerLayout(QStringLiteral("TBautechnikSF"), bautechnikView);
}

} // namespace gui
