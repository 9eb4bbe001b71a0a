// The two transfer windows: a drive, the projects or the target folder, and the command.
#include "gui/binder.h"
#include "gui/formview.h"
#include "utilities/transfererstellenform.h"
#include "utilities/transferlesenform.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace gui {

namespace {

// Wraps the drive list in a group titled with the list's label, and the list takes the full width.
QGroupBox *driveGroup(core::ChoiceList &drive, QWidget *host)
{
    auto *group = new QGroupBox(drive.label(), host);
    auto *layout = new QHBoxLayout(group);
    layout->addWidget(makeWidget(drive, group), 1);
    return group;
}

void erstellen(utilities::TTransfersdiskerstellenForm &f, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);
    outer->addWidget(headingLabel(f.Label1.caption(), host));
    outer->addWidget(driveGroup(f.JvDriveCombo1, host));
    auto *files = new QGroupBox(QStringLiteral("Zu transferierende Projektdateien auswählen:"), host);
    auto *grid = new QGridLayout(files);
    const auto fields = f.fileFields();
    // Each of the ten rows holds a number, a file field and a picker, so fileFields() and pickers
    // must each hold at least ten entries; row 0 is numbered "1".
    for (int i = 0; i < 10; ++i) {
        grid->addWidget(new QLabel(QString::number(i + 1), files), i, 0);
        grid->addWidget(makeWidget(*fields[i], files), i, 1);
        QWidget *picker = makeWidget(f.pickers[i], files);
        // Caps the picker at its caption's width plus 32 pixels, so the file field in column 1
        // gets the spare width.
        picker->setMaximumWidth(picker->fontMetrics().horizontalAdvance(f.pickers[i].caption()) + 32);
        grid->addWidget(picker, i, 2);
    }
    grid->setColumnStretch(1, 1);
    // Stretch 1 lets the file group take the window's spare height.
    outer->addWidget(files, 1);
    addButtonRow(outer, {&f.Button1, &f.Button2}, host);
    host->setMinimumWidth(640);
}

void lesen(utilities::TTransferdisklesenForm &f, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);
    outer->addWidget(headingLabel(f.Label1.caption(), host));
    outer->addWidget(driveGroup(f.JvDriveCombo1, host));
    // The group title is the directory field's label without surrounding whitespace.
    auto *target = new QGroupBox(f.AdvDirectoryEdit1.label().trimmed(), host);
    auto *row = new QHBoxLayout(target);
    row->addWidget(makeWidget(f.AdvDirectoryEdit1, target), 1);
    row->addWidget(makeWidget(f.AdvDirectoryEdit1Button, target));
    outer->addWidget(target);
    // The stretch keeps the group at the top and pushes the buttons to the bottom edge.
    outer->addStretch(1);
    addButtonRow(outer, {&f.Button1, &f.Button2}, host);
    host->setMinimumWidth(560);
}

} // namespace

void registerTransferViews()
{
    registerLayout<utilities::TTransfersdiskerstellenForm>(erstellen);
    registerLayout<utilities::TTransferdisklesenForm>(lesen);
}

const LayoutsAtStart atStart(registerTransferViews);

} // namespace gui
