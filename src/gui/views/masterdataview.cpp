// The two database windows: lists with a search field above each, the chosen
// entry's details beside them, the window's commands below.
#include "gui/binder.h"
#include "gui/formview.h"
#include "masterdata/abscheiderdatenbankform.h"
#include "masterdata/auftraggebersqlform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace gui {

namespace {

// Caption, search field and list, one column; `doubleClick` runs on a double click on an item.
QVBoxLayout *searchList(core::ListBox &list, core::TextField &search, QWidget *parent,
                        core::Button *doubleClick = nullptr)
{
    auto *column = new QVBoxLayout;
    column->addWidget(bold(new QLabel(list.label(), parent)));
    // The placeholder is the search field's label plus an ellipsis, so a field labelled "Suche"
    // shows "Suche..." while empty; the cast presumes makeWidget builds a QLineEdit for a
    // TextField.
    auto *edit = static_cast<QLineEdit *>(makeWidget(search, parent));
    edit->setPlaceholderText(search.label() + QStringLiteral("..."));
    edit->setClearButtonEnabled(true);
    column->addWidget(edit);
    auto *view = makeWidget(list, parent);
    view->setMinimumSize(200, 220);
    // The list view is the connection's context object, so the connection ends with the list; a
    // double click on any item then calls the button's userClick.
    if (doubleClick)
        QObject::connect(static_cast<QListWidget *>(view), &QListWidget::itemDoubleClicked, view,
                         [doubleClick] { doubleClick->userClick(); });
    // Stretch 1 gives the list all spare height, while caption and search field keep their natural
    // height.
    column->addWidget(view, 1);
    return column;
}

// "label: value" rows of read-only labels inside a panel's group box.
QGroupBox *detailsBox(core::Panel &panel, std::initializer_list<core::Label *> labels, QWidget *parent)
{
    QGroupBox *box = panelBox(panel, parent);
    auto *grid = new QGridLayout(box);
    // Column 1 holds the values and takes all spare width, so the captions stay as narrow as their
    // text.
    grid->setColumnStretch(1, 1);
    for (core::Label *label : labels) {
        // rowCount grows with every row added, so each label lands one row below the previous one,
        // in the order given in `labels`.
        const int row = grid->rowCount();
        grid->addWidget(new QLabel(label->label() + u':', box), row, 0);
        QWidget *value = makeWidget(*label, box);
        // Values can be selected and copied with the mouse but not edited; the cast presumes
        // makeWidget builds a QLabel for a core::Label.
        static_cast<QLabel *>(value)->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(value, row, 1);
    }
    return box;
}

void auftraggeber(masterdata::TAuftraggeberSQLForm &f, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);
    outer->addWidget(headingLabel(f.TitelPanel.caption(), host));
    auto *lists = new QHBoxLayout;
    // The lists get stretch shares 3:2:2 and the details 2; double-clicking an entry of the first
    // list clicks sButton2, the same button that is placed in the bottom row.
    lists->addLayout(searchList(f.ListBox1, f.Suche1Edit, host, &f.sButton2), 3);
    lists->addLayout(searchList(f.ListBox2, f.Suche2Edit, host), 2);
    lists->addLayout(searchList(f.ListBox3, f.Suche3Edit, host), 2);
    auto *details = new QVBoxLayout;
    details->addWidget(detailsBox(
        f.sPanel1, {&f.Label1, &f.Label2, &f.Label3, &f.Label4, &f.Label5, &f.Label6, &f.Label7}, host));
    details->addWidget(detailsBox(f.sPanel2, {&f.Label13, &f.Label14, &f.Label15}, host));
    details->addStretch(1);
    // A QLayout has no minimum width of its own, so the detail column is wrapped in a widget that
    // can hold at least 240 pixels.
    auto *detailsHost = new QWidget(host);
    detailsHost->setLayout(details);
    detailsHost->setMinimumWidth(240);
    lists->addWidget(detailsHost, 2);
    outer->addLayout(lists, 1);

    auto *deletes = new QHBoxLayout;
    for (core::Button *b : {&f.sButton1, &f.sButton4, &f.sButton3, &f.ImportButton, &f.ExportButton})
        deletes->addWidget(makeWidget(*b, host));
    deletes->addStretch(1);
    outer->addLayout(deletes);
    auto *hint = static_cast<QLabel *>(makeWidget(f.HinweisLabel, host));
    hint->setStyleSheet(QStringLiteral("color: gray;"));
    outer->addWidget(hint);
    addButtonRow(outer, {&f.sButton2, &f.sButton5}, host);
    host->setMinimumSize(900, 520);
}

void abscheiderDatenbank(masterdata::TAbscheiderDatenbankForm &f, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);
    outer->addWidget(headingLabel(f.caption(), host));
    auto *hint = static_cast<QLabel *>(makeWidget(f.HinweisLabel, host));
    hint->setStyleSheet(QStringLiteral("color: gray;"));
    outer->addWidget(hint);

    auto *columns = new QHBoxLayout;
    columns->addLayout(searchList(f.ListBox1, f.Suche1Edit, host), 3);
    columns->addLayout(searchList(f.ListBox2, f.Suche2Edit, host), 3);
    columns->addLayout(searchList(f.ListBox3, f.Suche3Edit, host), 2);

    // The record group sits as a fourth column beside the three lists, with stretch 4 against
    // their 3:3:2.
    auto *product = new QGroupBox(QStringLiteral("Datensatz"), host);
    auto *grid = new QGridLayout(product);
    grid->setColumnStretch(1, 1);
    // The six edit rows are looked up by control name and come first in the grid; the document
    // rows follow below them.
    addRows(grid, f,
            {QStringLiteral("sEdit1"), QStringLiteral("sEdit2"), QStringLiteral("sEdit3"),
             QStringLiteral("sEdit4"), QStringLiteral("sEdit5"), QStringLiteral("sEdit6")},
            product);
    // One document row puts the `view` button in column 0 and its import and remove buttons side
    // by side in column 1.
    const auto pdfRow = [&](core::Button &view, core::Button &import, core::Button &remove) {
        const int row = grid->rowCount();
        grid->addWidget(makeWidget(view, product), row, 0);
        auto *buttons = new QHBoxLayout;
        buttons->addWidget(makeWidget(import, product));
        buttons->addWidget(makeWidget(remove, product));
        buttons->addStretch(1);
        grid->addLayout(buttons, row, 1);
    };
    pdfRow(f.sButton8, f.sButton10, f.sButton12);
    pdfRow(f.sButton9, f.sButton11, f.sButton13);
    auto *edit = new QHBoxLayout;
    edit->addWidget(makeWidget(f.sButton3, product));
    edit->addWidget(makeWidget(f.sButton6, product));
    grid->addLayout(edit, grid->rowCount(), 0, 1, 2);
    // Stretching the empty row below the last one soaks up spare height, so the fields stay packed
    // at the top.
    grid->setRowStretch(grid->rowCount(), 1);
    columns->addWidget(product, 4);
    outer->addLayout(columns, 1);

    auto *commands = new QHBoxLayout;
    for (core::Button *b : {&f.sButton1, &f.sButton4, &f.sButton7, &f.ImportButton, &f.ExportButton})
        commands->addWidget(makeWidget(*b, host));
    commands->addStretch(1);
    outer->addLayout(commands);
    addButtonRow(outer, {&f.sButton2, &f.sButton5}, host);
    host->setMinimumSize(960, 520);
}

} // namespace

void registerMasterdataViews()
{
    registerLayout<masterdata::TAuftraggeberSQLForm>(auftraggeber);
    registerLayout<masterdata::TAbscheiderDatenbankForm>(abscheiderDatenbank);
}

// A const object at namespace scope has internal linkage, so every view file can define its own
// atStart under this name.
const LayoutsAtStart atStart(registerMasterdataViews);

} // namespace gui
