/*
 * Lays out the window of areas::TAbscheideranlageForm: a heading, then two equal columns of
 * question groups in a scrolled area, and a row with the OK and cancel buttons. questionGroup
 * builds each question from the form's lists, a remark field and an optional result label, while
 * componentsGroup puts the four component lists beside their detail buttons.
 * registerAbscheideranlageView hands the layout function to registerLayout for the form's type,
 * and atStart is given that function.
 */
#include "areas/abscheideranlageform.h"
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

// A question: its lists with their captions, the remark, and the result label.
QGroupBox *questionGroup(const QString &title, std::initializer_list<core::Control *> lists,
                         core::TextField &remark, core::Label *result, QWidget *parent)
{
    // A group title neither wraps nor widens its box: a long question goes inside, wrapped.
    const bool longTitle = title.size() > 48;
    // Over 48 characters the box gets no title and the question becomes a bold, wrapping label
    // across both columns. Example: a 60-character question goes inside; a 30-character one stays
    // the title and sets a minimum width of its bold advance plus 40.
    auto *group = new QGroupBox(longTitle ? QString() : title, parent);
    auto *grid = new QGridLayout(group);
    if (longTitle) {
        auto *question = new QLabel(title, group);
        question->setWordWrap(true);
        grid->addWidget(bold(question), 0, 0, 1, 2);
    } else {
        QFont titleFont = group->font();
        titleFont.setBold(true);
        group->setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(title) + 40);
    }
    for (core::Control *list : lists) {
        // Each list takes two rows, caption then widget; when no caption is added, the first of
        // them stays empty.
        const int row = grid->rowCount();
        // A list's caption is shown only when it adds something: not empty and not the group's
        // title again.
        if (!list->label().isEmpty() && list->label() != title) {
            auto *caption = new QLabel(list->label(), group);
            caption->setWordWrap(true);
            grid->addWidget(caption, row, 0, 1, 2);
        }
        QWidget *widget = makeWidget(*list, group);
        // A long entry shows in full when the list opens; closed, it need not widen the window.
        if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // Closed, the combo box is sized for 24 characters plus icon instead of its longest
            // entry.
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->setMinimumContentsLength(24);
        }
        grid->addWidget(widget, row + 1, 0, 1, 2);
    }
    // The remark follows the lists, label in column 0 and field in column 1, which takes the spare
    // width.
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(remark.label(), group), row, 0);
    grid->addWidget(makeWidget(remark, group), row, 1);
    // A question passed nullptr for its result gets no last row.
    if (result)
        grid->addWidget(makeWidget(*result, group), row + 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    return group;
}

QGroupBox *componentsGroup(areas::TAbscheideranlageForm &f, QWidget *parent)
{
    auto *group = new QGroupBox(QStringLiteral("Komponenten der Anlage"), parent);
    auto *grid = new QGridLayout(group);
    const std::pair<core::ChoiceList *, core::Button *> rows[] = {
        {&f.KombianlageRadioGroup, &f.KombianlageDetailsButton},
        {&f.SchlammfangRadioGroup, &f.SchlammfangDetailsButton},
        {&f.AbscheiderRadioGroup, &f.AbscheiderButton},
        {&f.ProbenahmeRadioGroup, &f.ProbenahmeButton},
    };
    // One row per component: label, choice list, details button; column 0 takes the spare width.
    for (const auto &[list, button] : rows) {
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(list->label(), group), row, 0);
        grid->addWidget(makeWidget(*list, group), row, 1);
        grid->addWidget(makeWidget(*button, group), row, 2);
    }
    grid->setColumnStretch(0, 1);
    return group;
}

void abscheideranlage(areas::TAbscheideranlageForm &f, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);
    outer->addWidget(headingLabel(f.TitelPanel.caption(), host));

    auto *inner = new QWidget(host);
    auto *columns = new QHBoxLayout(inner);
    auto *left = new QVBoxLayout;
    left->addWidget(questionGroup(f.AnordnungRadioGroup.label(), {&f.AnordnungRadioGroup}, f.LabeledEdit1,
                                  nullptr, inner));
    left->addWidget(componentsGroup(f, inner));
    left->addWidget(questionGroup(f.RadioGroup1.label(), {&f.RadioGroup1}, f.LabeledEdit2, &f.Label2, inner));
    left->addStretch(1);
    auto *right = new QVBoxLayout;
    QGroupBox *layoutGroup =
        questionGroup(f.LeitungsverlaufRadioGroup.label(), {&f.BestandLabel, &f.LeitungsverlaufRadioGroup},
                      f.LeitungsverlaufEdit1, &f.Label1, inner);
    right->addWidget(layoutGroup);
    right->addWidget(questionGroup(QStringLiteral("Entwässerungssystem"),
                                   {&f.EntwaesserungssystemCombo, &f.EntwaesserungsystemRadio},
                                   f.EntwaesserungsystemEdit, &f.EntwaesserungsystemKlasseLabel, inner));
    right->addStretch(1);
    // Both columns get stretch 1, so they share the width equally.
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    addScrolled(outer, inner, host);

    addButtonRow(outer, {&f.OKButton, &f.AbbrechenButton}, host);
}

} // namespace

void registerAbscheideranlageView()
{
    registerLayout<areas::TAbscheideranlageForm>(abscheideranlage);
}

// const at namespace scope gives atStart internal linkage, so each view file can define its own
// object of that name.
const LayoutsAtStart atStart(registerAbscheideranlageView);

} // namespace gui
