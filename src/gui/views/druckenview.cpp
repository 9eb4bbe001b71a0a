/*
 * Lays out the print dialog with four labelled choice lists in a grid, then a group of verdict
 * check boxes and a group of seven attachment check boxes, the PDF check box and two buttons at
 * the bottom.
 */
#include "documents/forms/drucken.h"
#include "gui/binder.h"
#include "gui/formview.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace gui {

namespace {

// The report's settings, its verdict and its attachments, each in a group of its own.
void drucken(documents::TDrucken &f, QWidget *host)
{
    auto *outer = new QVBoxLayout(host);

    auto *settings = new QGridLayout;
    int row = 0;
    for (core::ChoiceList *choice : {&f.ComboBox1, &f.ComboBox2, &f.ComboBox3, &f.BefristungComboBox}) {
        QWidget *widget = makeWidget(*choice, host);
        auto *label = new QLabel(choice->label(), host);
        // The label's mnemonic moves focus to its choice list.
        label->setBuddy(widget);
        settings->addWidget(label, row, 0);
        settings->addWidget(widget, row, 1);
        ++row;
    }
    settings->setColumnStretch(1, 1);
    outer->addLayout(settings);

    auto *verdictBox = new QGroupBox(QStringLiteral("Betrieb der Anlage"), host);
    auto *verdict = new QVBoxLayout(verdictBox);
    verdict->addWidget(makeWidget(f.StillegenCheckBox, verdictBox));
    verdict->addWidget(makeWidget(f.BedenkenCheckBox, verdictBox));
    outer->addWidget(verdictBox);

    auto *attachmentBox = new QGroupBox(QStringLiteral("Anlagen zum Prüfbericht"), host);
    auto *attachments = new QGridLayout(attachmentBox);
    core::CheckBox *const order[] = {&f.PlanCheckBox,       &f.FotoCheckBox,       &f.BemessungCheckBox,
                                     &f.FotoAnlageCheckBox, &f.ProtokolleCheckbox, &f.FachkundeCheckBox,
                                     &f.KalibrierCheckBox};
    int index = 0;
    for (core::CheckBox *box : order) {
        // Fills columns of four from top to bottom. The seven boxes give four in column 0 and
        // three in column 1; for example, index 5 lands in row 1, column 1.
        attachments->addWidget(makeWidget(*box, attachmentBox), index % 4, index / 4);
        ++index;
    }
    outer->addWidget(attachmentBox);

    outer->addWidget(makeWidget(f.PdfCheckBox, host));
    // Keeps the groups at the top and the buttons at the bottom.
    outer->addStretch(1);
    addButtonRow(outer, {&f.Button1, &f.Button2}, host);
}

} // namespace

void registerDruckenView()
{
    registerLayout<documents::TDrucken>(drucken);
}

const LayoutsAtStart atStart(registerDruckenView);

} // namespace gui
