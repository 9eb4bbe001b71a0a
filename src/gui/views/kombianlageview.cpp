/*
 * Lays out the combination unit window, with a bold title, the product and installation groups
 * side by side, a remarks row and OK/Cancel buttons at the right. registerKombianlageView
 * registers it under the class name, and no object in this file calls that function at start.
 */
#include "areas/kombianlageform.h"
#include "gui/binder.h"
#include "gui/formview.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace gui {

namespace {

void kombianlageView(core::Form &form, QWidget *host)
{
    // The cast assumes the form really is this class; the named rows below are looked up on the
    // same form.
    auto &f = static_cast<app::TKombianlageForm &>(form);
    auto *outer = new QVBoxLayout(host);
    auto *title = new QLabel(f.TitelPanel.caption(), host);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    outer->addWidget(title);

    auto *columns = new QHBoxLayout;
    auto *product = new QGroupBox(QStringLiteral("Produkt"), host);
    auto *productGrid = new QGridLayout(product);
    // Taken before the rows are added, this is the manufacturer's row, the first name in the list.
    const int makerRow = productGrid->rowCount();
    addRows(productGrid, form,
            {QStringLiteral("HerstellerComboBox"), QStringLiteral("NenngroesseComboBox"),
             QStringLiteral("LiterEdit"), QStringLiteral("TypenbezeichnungEdit"),
             QStringLiteral("PruefzeichenEdit"), QStringLiteral("PruefzeichenDatumEdit"),
             QStringLiteral("MaterialCombo")},
            product);
    // The database button sits beside the manufacturer.
    productGrid->addWidget(makeWidget(f.Button3, product), makerRow, 2);
    productGrid->setColumnStretch(1, 1);
    // A stretch row under the last field keeps the product rows at the top.
    productGrid->setRowStretch(productGrid->rowCount(), 1);
    columns->addWidget(product, 1);
    auto *site = new QGroupBox(QStringLiteral("Einbau"), host);
    auto *siteGrid = new QGridLayout(site);
    addRows(siteGrid, form,
            {QStringLiteral("EinbauortRadioGroup"), QStringLiteral("TypenschildRadioGroup"),
             QStringLiteral("WarnanlageRadiogroup"), QStringLiteral("ElektrischRadioGroup"),
             QStringLiteral("ÜberhöhungAblaufRadioGroup")},
            site);
    const int coating = siteGrid->rowCount();
    // The coating check box spans both columns, and the material row added next goes below it.
    siteGrid->addWidget(makeWidget(f.BeschichtungCheckBox, site), coating, 0, 1, 2);
    addRows(siteGrid, form, {QStringLiteral("MaterialInnebeschichtungEdit")}, site);
    siteGrid->setColumnStretch(1, 1);
    siteGrid->setRowStretch(siteGrid->rowCount(), 1);
    columns->addWidget(site, 1);
    outer->addLayout(columns, 1);

    auto *remarks = new QHBoxLayout;
    remarks->addWidget(new QLabel(f.BemerkungenEdit.label(), host));
    remarks->addWidget(makeWidget(f.BemerkungenEdit, host), 1);
    outer->addLayout(remarks);
    auto *buttons = new QHBoxLayout;
    // The leading stretch pushes OK and Cancel to the right.
    buttons->addStretch(1);
    buttons->addWidget(makeWidget(f.OKButton, host));
    buttons->addWidget(makeWidget(f.AbbrechenButton, host));
    outer->addLayout(buttons);
}

} // namespace

void registerKombianlageView()
{
    registerLayout(QStringLiteral("TKombianlageForm"), kombianlageView);
}

} // namespace gui
