// The settings dialog: the inspector's own data beside the values shared by all users.
#include "gui/binder.h"
#include "gui/formview.h"
#include "utilities/einstellungenform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace gui {

namespace {

// Builds a titled group whose grid holds the named controls as rows; column 1 takes the extra
// width.
QGroupBox *rowsGroup(const QString &title, core::Form &form, const QStringList &names, QWidget *parent)
{
    auto *group = new QGroupBox(title, parent);
    auto *grid = new QGridLayout(group);
    addRows(grid, form, names, group);
    grid->setColumnStretch(1, 1);
    return group;
}

void einstellungen(utilities::TEinstellungenForm &f, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);
    outer->addWidget(headingLabel(f.Label1.caption(), host));

    auto *inner = new QWidget(host);
    auto *rows = new QVBoxLayout(inner);
    rows->setContentsMargins(0, 0, 0, 0);
    auto *columns = new QHBoxLayout;
    rows->addLayout(columns, 1);

    auto *left = new QVBoxLayout;
    auto *inspector = new QGroupBox(QStringLiteral("Prüferdaten"), inner);
    auto *grid = new QGridLayout(inspector);
    addRows(grid, f,
            {QStringLiteral("PruferEdit"), QStringLiteral("PruferFirmaEdit"),
             QStringLiteral("PruferStrasseEdit")},
            inspector);
    // The postcode and place row goes at the next free row, after the street, and the later rows
    // follow below it.
    const int placeRow = grid->rowCount();
    grid->addWidget(new QLabel(QStringLiteral("PLZ / Ort"), inspector), placeRow, 0);
    auto *place = new QHBoxLayout;
    auto *postcode = static_cast<QLineEdit *>(makeWidget(f.Edit7, inspector));
    // Accepts only digits, up to six, and an empty field.
    postcode->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), postcode));
    // Wide enough for about seven digits plus 16 px of padding.
    postcode->setMaximumWidth(postcode->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
    // The postcode field has no label of its own, so its label text goes into the tooltip.
    postcode->setToolTip(f.Edit7.label());
    place->addWidget(postcode);
    place->addWidget(makeWidget(f.PruferPLZOrtEdit, inspector), 1);
    grid->addLayout(place, placeRow, 1);
    addRows(grid, f,
            {QStringLiteral("PruferTelefonEdit"), QStringLiteral("PruferFAxEdit"),
             QStringLiteral("PruferemailEdit")},
            inspector);
    // The check box sits in the field column, under the fields.
    grid->addWidget(makeWidget(f.SachvertaendigeStelleCheckBox, inspector), grid->rowCount(), 1);
    grid->setColumnStretch(1, 1);
    left->addWidget(inspector);

    auto *look = new QGroupBox(f.FileListBox1.label(), inner);
    auto *lookLayout = new QVBoxLayout(look);
    auto *list = static_cast<QListWidget *>(makeWidget(f.FileListBox1, look));
    // The list is at least four rows high and at most one row taller than its entries. For
    // example, with rows of 20 px, six entries and a 1 px frame, it may range from 82 to 142 px.
    list->setMinimumHeight(list->sizeHintForRow(0) * 4 + 2 * list->frameWidth());
    list->setMaximumHeight(list->sizeHintForRow(0) * (list->count() + 1) + 2 * list->frameWidth());
    lookLayout->addWidget(list);
    left->addWidget(look, 1);
    columns->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    right->addWidget(rowsGroup(
        QStringLiteral("Individuelle Bezeichnung der Prüfberichtsvorlagen"), f,
        {QStringLiteral("LabeledEdit1"), QStringLiteral("LabeledEdit2"), QStringLiteral("LabeledEdit3")},
        inner));
    right->addWidget(rowsGroup(QStringLiteral("Mehrere Prüfer / Fachkundige anlegen"), f,
                               {QStringLiteral("Edit1"), QStringLiteral("Edit2"), QStringLiteral("Edit3"),
                                QStringLiteral("Edit4"), QStringLiteral("Edit5"), QStringLiteral("Edit6")},
                               inner));
    // makeWidget must return a QLabel here; wrapping keeps the note within the right column.
    auto *note = static_cast<QLabel *>(makeWidget(f.AdminLabel, inner));
    note->setWordWrap(true);
    right->addWidget(note);
    right->addStretch(1);
    columns->addLayout(right, 1);

    auto *photos = new QGroupBox(f.JvDirectoryEdit1.label(), inner);
    auto *photoRow = new QHBoxLayout(photos);
    photoRow->addWidget(makeWidget(f.JvDirectoryEdit1, photos), 1);
    photoRow->addWidget(makeWidget(f.JvDirectoryEdit1Button, photos));
    rows->addWidget(photos);

    // The buttons are added after the scrolled part.
    addScrolled(outer, inner, host);
    addButtonRow(outer, {&f.SpeichernButton, &f.Button1}, host);
}

} // namespace

void registerEinstellungenView()
{
    registerLayout<utilities::TEinstellungenForm>(einstellungen);
}

const LayoutsAtStart atStart(registerEinstellungenView);

} // namespace gui
