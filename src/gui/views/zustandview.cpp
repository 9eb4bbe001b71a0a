/*
 * Lays out the condition window as four component groups in a scrolled column, covering the form's
 * rows 0 to 2, 3 to 5, 6 to 8, and 9 alone. component puts on each row a caption, the first list
 * and up to two follow-up lists, each followed by its clear button, then adds the component's
 * remark. clearButtonOf finds a follow-up's button by asking the form which numbered list each
 * button clears.
 */
#include "areas/zustandform.h"
#include "gui/binder.h"
#include "gui/formview.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace gui {

namespace {

// Long finding texts must not push the three lists of a row off the screen.
QWidget *narrowList(core::ChoiceList &list, QWidget *parent)
{
    QWidget *w = makeWidget(list, parent);
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // Sizes the combo box for 22 characters instead of its longest item; other widget kinds
        // pass through unchanged.
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(22);
    }
    return w;
}

// Clear buttons by follow-up list, as the model pairs them.
core::Button *clearButtonOf(areas::TZustandForm &f, const core::ChoiceList *list)
{
    for (int n = 1; n <= areas::TZustandForm::FreeTextSections; ++n) {
        if (&f.clearedList(n) == list)
            return &f.controlAs<core::Button>(QStringLiteral("JvXPToolButton%1").arg(n));
    }
    return nullptr;
}

// Rows first..last of one component: caption, first list, then each follow-up with its clear button.
QGroupBox *component(areas::TZustandForm &f, core::Panel &panel, int first, int last, core::TextField &remark,
                     QWidget *parent)
{
    auto *group = new QGroupBox(panel.caption(), parent);
    auto *grid = new QGridLayout(group);
    for (int r = first; r <= last; ++r) {
        const areas::TZustandForm::Row &row = f.rows()[static_cast<std::size_t>(r)];
        const int line = r - first;
        auto *caption = new QLabel(row.first->label(), group);
        caption->setWordWrap(true);
        grid->addWidget(caption, line, 0);
        grid->addWidget(narrowList(*row.first, group), line, 1);
        int column = 2;
        for (core::ChoiceList *follow : {row.follow2, row.follow3}) {
            if (follow) {
                grid->addWidget(narrowList(*follow, group), line, column);
                // Every follow-up shown must have a paired button, because the lookup's result is
                // dereferenced.
                QWidget *clear = makeWidget(*clearButtonOf(f, follow), group);
                // Caps the width at the button's height plus 4, which keeps it about square.
                clear->setMaximumWidth(clear->sizeHint().height() + 4);
                grid->addWidget(clear, line, column + 1);
            }
            // The column advances even for a missing follow-up, so follow3 always lands in columns
            // 4 and 5.
            column += 2;
        }
    }
    const int line = last - first + 1;
    grid->addWidget(new QLabel(remark.label(), group), line, 0);
    // The remark field spans columns 1 to 5, under all lists and clear buttons.
    grid->addWidget(makeWidget(remark, group), line, 1, 1, 5);
    grid->setColumnMinimumWidth(0, 170);
    for (int column : {1, 2, 4})
        grid->setColumnStretch(column, 1);
    return group;
}

void zustand(areas::TZustandForm &f, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);
    outer->addWidget(headingLabel(f.TitelPanel.caption(), host));

    auto *inner = new QWidget(host);
    auto *layout = new QVBoxLayout(inner);
    layout->addWidget(component(f, f.SchlammfangPanel, 0, 2, f.sfbemerkedit, inner));
    layout->addWidget(component(f, f.FettabscheiderPanel, 3, 5, f.fabemerkedit, inner));
    layout->addWidget(component(f, f.KompaktanlagePanel, 6, 8, f.KombiBemerkEdit, inner));
    layout->addWidget(component(f, f.ProbenahmePanel, 9, 9, f.pedit, inner));
    layout->addStretch(1);
    addScrolled(outer, inner, host);

    addButtonRow(outer, {&f.OKButton, &f.AbbrechenButton}, host);
}

} // namespace

void registerZustandView()
{
    registerLayout<areas::TZustandForm>(zustand);
}

const LayoutsAtStart atStart(registerZustandView);

} // namespace gui
