/*
 * Lays out TDichtheitForm with a fixed mode box on top. Below it a scrolled part holds the joint
 * test, two separate-test blocks side by side, the documents box and three pipe blocks side by
 * side, with OK and Abbrechen at the bottom. addPair puts an optional caption and its widget in
 * two adjacent grid columns. separateBlock and lineBlock build the repeated blocks from the
 * controls passed in. A MouseEnter filter on the host reports the pointer entering the window to
 * the form.
 */
#include "areas/dichtheitform.h"
#include "gui/binder.h"
#include "gui/formview.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace gui {

namespace {

void addPair(QGridLayout *grid, int row, int column, core::Control &control, QWidget *parent)
{
    // A control with an empty label gets no caption widget, but the control itself still goes in
    // column + 1, so the columns stay aligned.
    if (!control.label().isEmpty())
        grid->addWidget(new QLabel(control.label(), parent), row, column);
    grid->addWidget(makeWidget(control, parent), row, column + 1);
}

// One separate-test block: kind of test, the criterion pair, protocols and result.
QGroupBox *separateBlock(core::Panel &panel, core::ChoiceList &kind, core::OptionButton &met,
                         core::OptionButton &notMet, core::Button &protocols, core::Label &result,
                         QWidget *parent)
{
    QGroupBox *box = makePanelBox(panel, parent);
    auto *grid = new QGridLayout(box);
    addPair(grid, 0, 0, kind, box);
    // Both criterion buttons sit under the choice in column 1, and the protocol button and the
    // result share row 3.
    grid->addWidget(makeWidget(met, box), 1, 1);
    grid->addWidget(makeWidget(notMet, box), 2, 1);
    grid->addWidget(makeWidget(protocols, box), 3, 0);
    grid->addWidget(makeWidget(result, box), 3, 1);
    return box;
}

// Bundles the twelve controls of one pipe block. It is filled by aggregate initialization, so the
// braces in dichtheit must list the controls in exactly this member order. Swapping two members of
// the same type, such as met and notMet, still compiles but puts them in the wrong places.
struct Line {
    core::Panel &panel;
    core::Label &caption;
    core::ChoiceList &list;
    core::Label &dateCaption;
    core::DatePicker &date;
    core::CheckBox &standard1, &standard2;
    core::OptionButton &met, &notMet;
    core::TextField &remark;
    core::Button &protocols;
    core::Label &result;
};

QGroupBox *lineBlock(const Line &l, QWidget *parent)
{
    QGroupBox *box = makePanelBox(l.panel, parent);
    auto *grid = new QGridLayout(box);
    grid->addWidget(bold(makeWidget(l.caption, box)), 0, 0);
    grid->addWidget(makeWidget(l.list, box), 0, 1);
    grid->addWidget(makeWidget(l.dateCaption, box), 1, 0);
    grid->addWidget(makeWidget(l.date, box), 1, 1);
    grid->addWidget(makeWidget(l.standard1, box), 2, 0);
    grid->addWidget(makeWidget(l.standard2, box), 2, 1);
    // One above the other: three pipe blocks side by side fit a 1024-pixel screen.
    grid->addWidget(makeWidget(l.met, box), 3, 0, 1, 2);
    grid->addWidget(makeWidget(l.notMet, box), 4, 0, 1, 2);
    addPair(grid, 5, 0, l.remark, box);
    grid->addWidget(makeWidget(l.protocols, box), 6, 0);
    grid->addWidget(makeWidget(l.result, box), 7, 0, 1, 2);
    // The empty row 8 takes all spare height, which keeps the rows at the top when a neighbouring
    // block is taller.
    grid->setRowStretch(8, 1);
    return box;
}

// Reports the mouse entering the window to the model.
class MouseEnter : public QObject {
public:
    MouseEnter(areas::TDichtheitForm &form, QObject *parent)
        : QObject(parent)
        , m_form(form)
    {}

protected:
    // Calls FormMouseEnter on every Enter event and still passes the event on, so the host handles
    // it as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Enter)
            m_form.FormMouseEnter();
        return QObject::eventFilter(watched, event);
    }

private:
    areas::TDichtheitForm &m_form;
};

void dichtheit(areas::TDichtheitForm &f, QWidget *host)
{
    // The filter is parented to host and is deleted with it.
    host->installEventFilter(new MouseEnter(f, host));
    auto *outer = new QVBoxLayout(host);

    QGroupBox *mode = makePanelBox(f.Panel1, host);
    auto *modeGrid = new QGridLayout(mode);
    addPair(modeGrid, 0, 0, f.AdvOfficeRadioGroup1, mode);
    // Column 2 takes the spare width, so the mode choice keeps its natural size at the left.
    modeGrid->setColumnStretch(2, 1);
    outer->addWidget(mode);

    auto *inner = new QWidget(host);
    auto *layout = new QVBoxLayout(inner);

    QGroupBox *joint = makePanelBox(f.Panel2, inner);
    auto *jointGrid = new QGridLayout(joint);
    // The first choice spans both columns, and the two radio buttons share row 2.
    jointGrid->addWidget(makeWidget(f.AdvOfficeRadioGroup2, joint), 0, 0, 1, 2);
    addPair(jointGrid, 1, 0, f.AdvOfficeRadioGroup3, joint);
    jointGrid->addWidget(makeWidget(f.AdvOfficeRadioButton1, joint), 2, 0);
    jointGrid->addWidget(makeWidget(f.AdvOfficeRadioButton2, joint), 2, 1);
    addPair(jointGrid, 3, 0, f.LabeledEdit1, joint);
    jointGrid->addWidget(makeWidget(f.Button4, joint), 4, 0);
    jointGrid->addWidget(makeWidget(f.Label14, joint), 4, 1);
    jointGrid->setColumnStretch(1, 1);
    layout->addWidget(joint);

    QGroupBox *separate = makePanelBox(f.Panel5, inner);
    auto *separateGrid = new QGridLayout(separate);
    separateGrid->addWidget(separateBlock(f.Panel6, f.AdvOfficeRadioGroup4, f.AdvOfficeRadioButton3,
                                          f.AdvOfficeRadioButton4, f.Button1, f.Label15, separate),
                            0, 0);
    separateGrid->addWidget(separateBlock(f.Panel8, f.AdvOfficeRadioGroup5, f.AdvOfficeRadioButton5,
                                          f.AdvOfficeRadioButton6, f.Button2, f.Label16, separate),
                            0, 1);
    auto *remark = new QHBoxLayout;
    remark->addWidget(new QLabel(f.LabeledEdit2.label(), separate));
    remark->addWidget(makeWidget(f.LabeledEdit2, separate), 1);
    // The remark for the separate tests spans both blocks in the row below them.
    separateGrid->addLayout(remark, 1, 0, 1, 2);
    layout->addWidget(separate);

    QGroupBox *documents = makePanelBox(f.Panel14, inner);
    auto *documentsGrid = new QGridLayout(documents);
    addPair(documentsGrid, 0, 0, f.AdvOfficeRadioGroup7, documents);
    addPair(documentsGrid, 1, 0, f.AdvOfficeRadioGroup8, documents);
    addPair(documentsGrid, 2, 0, f.LabeledEdit3, documents);
    documentsGrid->addWidget(makeWidget(f.Label18, documents), 3, 1);
    documentsGrid->setColumnStretch(1, 1);
    layout->addWidget(documents);

    auto *lines = new QHBoxLayout;
    // The Zulauf, Ablauf and Probenahme blocks appear left to right in that order, each built from
    // one Line.
    lines->addWidget(
        lineBlock({f.Panel20, f.ZulaufCaption, f.AdvOfficeRadioGroup11, f.DatumLabel1, f.DateTimePicker1,
                   f.AdvOfficeCheckBox1, f.AdvOfficeCheckBox6, f.AdvOfficeRadioButton9,
                   f.AdvOfficeRadioButton10, f.LabeledEdit4, f.Button5, f.Label19},
                  inner));
    lines->addWidget(
        lineBlock({f.Panel16, f.AblaufCaption, f.AdvOfficeRadioGroup9, f.DatumLabel2, f.DateTimePicker2,
                   f.AdvOfficeCheckBox2, f.AdvOfficeCheckBox3, f.AdvOfficeRadioButton13,
                   f.AdvOfficeRadioButton14, f.LabeledEdit5, f.Button7, f.Label20},
                  inner));
    lines->addWidget(
        lineBlock({f.Panel18, f.ProbenahmeCaption, f.AdvOfficeRadioGroup10, f.DatumLabel3, f.DateTimePicker3,
                   f.AdvOfficeCheckBox4, f.AdvOfficeCheckBox5, f.AdvOfficeRadioButton11,
                   f.AdvOfficeRadioButton12, f.LabeledEdit6, f.Button6, f.Label21},
                  inner));
    layout->addLayout(lines);
    layout->addStretch(1);

    // Only the inner widget scrolls; the mode box above and the buttons below stay in place.
    addScrolled(outer, inner, host);

    addButtonRow(outer, {&f.OKButton, &f.AbbrechenButton}, host);
}

} // namespace

void registerDichtheitView()
{
    registerLayout<areas::TDichtheitForm>(dichtheit);
}

const LayoutsAtStart atStart(registerDichtheitView);

} // namespace gui
