/*
 * Builds the Qt layout shared by the TBautechnikFA and TBautechnikSF forms, both laid out by
 * bautechnikView. Each entry of f.Teile becomes a group box from partGroup, placed two per row.
 * Under them a legend pairs a painted sketch with the fourteen numbered texts from Bemassung,
 * whose numbers match those DimensionSketch draws. The right column holds the pipe fields and the
 * emphasized results. One scrolled area carries both columns, with the heading above it and the
 * button row below.
 */
#include "calc/forms/bautechnikfa.h"
#include "calc/forms/bautechniksf.h"
#include "gui/binder.h"
#include "gui/formview.h"
#include "gui/views/calcviewhelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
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

// A section through a round separator with the numbered dimensions of the legend.
class DimensionSketch : public QWidget {
public:
    explicit DimensionSketch(QWidget *parent)
        : QWidget(parent)
    {
        // Fixed size, because every coordinate in paintEvent is an absolute pixel position inside
        // 190 × 250, and cx = 95 is its horizontal middle.
        setFixedSize(190, 250);
    }

protected:
    // Draws the outline in the palette's text colour so it follows the theme, then the operating
    // level and the numbers in a fixed blue. Each entry in numbers sits beside the part it
    // measures, so moving a shape means moving its number too.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor wall = palette().color(QPalette::WindowText);
        p.setPen(QPen(wall, 1.5));
        const int cx = 95;
        p.drawRect(cx - 22, 14, 44, 8);                                                        // shaft cover
        p.drawRect(cx - 18, 22, 36, 22);                                                       // neck
        // The cone widens from the neck's 36 pixels at y = 44 to 110 pixels at y = 82, where the
        // cover plate starts. Its edges therefore meet both the neck and the top section.
        p.drawPolygon(QPolygon({{cx - 18, 44}, {cx + 18, 44}, {cx + 55, 82}, {cx - 55, 82}})); // cone
        p.drawRect(cx - 75, 82, 150, 10);                                                      // cover plate
        p.drawRect(cx - 55, 92, 110, 30);                                                      // top section
        p.drawRect(cx - 55, 122, 110, 100);                                                    // tank
        p.drawLine(cx - 85, 180, cx - 55, 180);                                                // inlet
        p.drawLine(cx + 55, 190, cx + 85, 190);                                                // outlet
        p.setPen(QPen(QColor(31, 78, 121), 1, Qt::DashLine));
        // Drawn at y = 190, the same height as the outlet line, so the level lines up with the
        // outlet.
        p.drawLine(cx - 55, 190, cx + 55, 190); // operating level
        QFont small = font();
        // Numbers are drawn at four fifths of the widget font so that fourteen of them fit into
        // the small sketch.
        small.setPointSizeF(small.pointSizeF() * 0.8);
        p.setFont(small);
        p.setPen(QColor(31, 78, 121));
        const std::pair<QPoint, const char *> numbers[] = {
            {{cx - 8, 11}, "(1)"},    {{cx + 26, 21}, "(2)"},   {{cx + 22, 38}, "(3)"},
            {{cx - 8, 40}, "(4)"},    {{cx - 8, 54}, "(5)"},    {{cx + 40, 62}, "(6)"},
            {{cx - 8, 79}, "(7)"},    {{cx + 78, 91}, "(8)"},   {{cx - 8, 90}, "(9)"},
            {{cx + 58, 112}, "(10)"}, {{cx + 58, 160}, "(11)"}, {{cx - 10, 218}, "(12)"},
            {{cx - 88, 176}, "(13)"}, {{cx + 60, 206}, "(14)"}};
        // The number texts are plain ASCII, so the Latin-1 conversion leaves them unchanged.
        for (const auto &[at, text] : numbers)
            p.drawText(at, QString::fromLatin1(text));
    }
};

// Builds the box for one part. Row 0 holds the vorhanden checkbox with its label, plus a second
// checkbox spanning columns 2 and 3. Then come three rows of label, edit and trailing label taken
// from teil.gruppe.
QGroupBox *partGroup(calc::TBautechnik &f, const calc::TBautechnik::Teil &teil, QWidget *parent)
{
    auto *box = new QGroupBox(teil.gruppe.title, parent);
    auto *grid = new QGridLayout(box);
    grid->addWidget(new QLabel(teil.vorhanden.label(), box), 0, 0);
    grid->addWidget(makeWidget(teil.vorhanden, box), 0, 1);
    // A part without its own rechteck checkbox shows the form-wide f.CheckBox12 in that place.
    core::CheckBox *second = teil.rechteck ? teil.rechteck : &f.CheckBox12;
    grid->addWidget(makeWidget(*second, box), 0, 2, 1, 2);
    calc::TDeckelKreis &g = teil.gruppe;
    const std::array<std::array<core::Control *, 3>, 3> rows{{{&g.Label1, &g.Edit1, &g.Label2},
                                                              {&g.Label3, &g.Edit2, &g.Label4},
                                                              {&g.Label5, &g.Edit3, &g.Label6}}};
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(makeWidget(*rows[std::size_t(r)][0], box), r + 1, 0);
        QWidget *edit = makeWidget(*rows[std::size_t(r)][1], box);
        // Each of the three edits accepts only text whose every character passes
        // DeckelEdit1KeyPress. applyKeyFilter does nothing unless the widget is a QLineEdit.
        applyKeyFilter(edit, &calc::TBautechnik::DeckelEdit1KeyPress);
        grid->addWidget(edit, r + 1, 1);
        grid->addWidget(makeWidget(*rows[std::size_t(r)][2], box), r + 1, 2);
    }
    // Columns 1 and 3 take the spare width, so the edits and the checkbox span grow while the
    // labels keep their size.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    // The Maximum vertical policy keeps the box at its natural height instead of stretching to
    // match a taller neighbour in the same grid row.
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    return box;
}

void bautechnikView(calc::TBautechnik &f, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);
    outer->addWidget(headingLabel(f.KopfPanel.caption(), host));

    auto *content = new QWidget(host);
    auto *columns = new QHBoxLayout(content);

    auto *parts = new QGridLayout;
    // Parts fill the grid two per row: index i goes to row i / 2 and column i % 2. For example,
    // the fourth part (i = 3) lands at row 1, column 1.
    for (std::size_t i = 0; i < f.Teile.size(); ++i)
        parts->addWidget(partGroup(f, f.Teile[i], content), int(i) / 2, int(i) % 2, Qt::AlignTop);
    auto *left = new QVBoxLayout;
    left->addLayout(parts);
    auto *legend = new QGroupBox(QStringLiteral("Bemaßung"), content);
    auto *legendGrid = new QGridLayout(legend);
    // The sketch spans the seven legend rows in column 0. Text i goes to row i % 7 and column 1 +
    // i / 7, so (1)–(7) form one column and (8)–(14) the next; i = 9 lands at row 2, column 2.
    legendGrid->addWidget(new DimensionSketch(legend), 0, 0, 7, 1);
    for (int i = 0; i < 14; ++i)
        legendGrid->addWidget(new QLabel(QString::fromUtf8(Bemassung[i]), legend), i % 7, 1 + i / 7);
    left->addWidget(legend);
    left->addStretch(1);
    // The left and right columns share the width in the ratio 3 : 2.
    columns->addLayout(left, 3);

    auto *right = new QVBoxLayout;
    auto *pipes = new QGroupBox(QStringLiteral("Öffnungen, Zulauf und Ablauf"), content);
    auto *pipeGrid = new QGridLayout(pipes);
    addField(pipeGrid, f.Anzahl, pipes);
    addField(pipeGrid, f.EinlaufD, pipes);
    applyKeyFilter(addField(pipeGrid, f.EinlaufH, pipes), &calc::TBautechnik::DeckelEdit1KeyPress);
    // addField has just appended the height row, so rowCount() - 1 is that row and the unit lands
    // in column 2 beside its edit. The same holds for the outlet unit below.
    pipeGrid->addWidget(new QLabel(QStringLiteral("meter"), pipes), pipeGrid->rowCount() - 1, 2);
    addField(pipeGrid, f.AuslaufD, pipes);
    applyKeyFilter(addField(pipeGrid, f.AuslaufH, pipes), &calc::TBautechnik::DeckelEdit1KeyPress);
    pipeGrid->addWidget(new QLabel(QStringLiteral("meter"), pipes), pipeGrid->rowCount() - 1, 2);
    pipeGrid->setColumnStretch(1, 1);
    right->addWidget(pipes);

    auto *results = new QGroupBox(QStringLiteral("Ergebnisse"), content);
    auto *resultGrid = new QGridLayout(results);
    for (core::Label *l : {&f.MGesamt, &f.LGesamt, &f.MBetrieb, &f.LBetrieb, &f.QMGesamt})
        emphasize(addField(resultGrid, *l, results));
    resultGrid->setColumnStretch(1, 1);
    right->addWidget(results);

    right->addStretch(1);
    columns->addLayout(right, 2);
    // Only the content widget scrolls. The heading and the button row are added to outer directly,
    // so they stay in view.
    addScrolled(outer, content, host);

    addButtonRow(outer, {&f.Button1, &f.JvXPButton1, &f.AbbrechenButton}, host);
}

} // namespace

void registerBautechnikView()
{
    // One layout function serves both form types, so every member it uses must be reachable
    // through calc::TBautechnik for each of them.
    registerLayout<calc::TBautechnikFA>(bautechnikView);
    registerLayout<calc::TBautechnikSF>(bautechnikView);
}

// Being const at namespace scope, atStart has internal linkage, so each view file can define its
// own object of that name. It is built during static initialization with registerBautechnikView.
const LayoutsAtStart atStart(registerBautechnikView);

} // namespace gui
