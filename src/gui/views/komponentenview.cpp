// The four component windows (sludge trap, separator, compact unit, sampling
// shaft) share one arrangement: product data beside installation data.
#include "areas/faform.h"
#include "areas/kombianlageform.h"
#include "areas/komponentenlisten.h"
#include "areas/pform.h"
#include "areas/sfform.h"
#include "gui/binder.h"
#include "gui/formview.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace gui {

namespace {

// Names of the controls placed as rows in the product and the installation column, in that order.
struct ComponentLayout {
    QStringList product;
    QStringList site;
    // A disabled material list of the sampling shaft shows its text in silver.
    bool silverWhenDisabled = false;
};

// Returns the box and hands its grid back through the reference argument; column 1 of the grid
// takes the extra width.
QGroupBox *group(const QString &title, QWidget *host, QGridLayout *&grid)
{
    auto *box = new QGroupBox(title, host);
    grid = new QGridLayout(box);
    grid->setColumnStretch(1, 1);
    return box;
}

// Looks every control up by name. TitelPanel and BemerkungenEdit are dereferenced without a check,
// so each form registered here must have them, while Button3 and the coating check box are
// optional.
void componentView(core::Form &form, QWidget *host, const ComponentLayout &layout)
{
    auto *outer = new QVBoxLayout(host);
    outer->addWidget(headingLabel(form.control(QStringLiteral("TitelPanel"))->text(), host));

    auto *columns = new QHBoxLayout;
    QGridLayout *productGrid = nullptr;
    QGroupBox *product = group(QStringLiteral("Produkt"), host, productGrid);
    // The database button goes in column 2 of the first product row. That row is the
    // manufacturer's in three of the four lists; in the sampling shaft list it is
    // ProbenahmeArtRadioGroup.
    const int makerRow = productGrid->rowCount();
    addRows(productGrid, form, layout.product, product);
    // The database button sits beside the manufacturer.
    if (core::Control *database = form.control(QStringLiteral("Button3"))) {
        QWidget *button = makeWidget(*database, product);
        setOwnIcon(button, QStringLiteral("datenbank"));
        productGrid->addWidget(button, makerRow, 2);
    }
    productGrid->setRowStretch(productGrid->rowCount(), 1);
    columns->addWidget(product, 1);

    QGridLayout *siteGrid = nullptr;
    QGroupBox *site = group(QStringLiteral("Einbau"), host, siteGrid);
    if (layout.silverWhenDisabled) {
        // Only the disabled text colour is set, and it reaches every control inside the
        // installation group.
        QPalette palette;
        palette.setColor(QPalette::Disabled, QPalette::Text, delphiColor(areas::komponentenlisten::Silver));
        site->setPalette(palette);
    }
    addRows(siteGrid, form, layout.site, site);
    if (core::Control *coating = form.control(QStringLiteral("BeschichtungCheckBox"))) {
        siteGrid->addWidget(makeWidget(*coating, site), siteGrid->rowCount(), 0, 1, 2);
        // The material row follows the coating check box and is added only for forms that have
        // one.
        addRows(siteGrid, form, {QStringLiteral("MaterialInnebeschichtungEdit")}, site);
    }
    siteGrid->setRowStretch(siteGrid->rowCount(), 1);
    columns->addWidget(site, 1);
    outer->addLayout(columns, 1);

    core::Control &remarks = *form.control(QStringLiteral("BemerkungenEdit"));
    auto *remarksRow = new QHBoxLayout;
    remarksRow->addWidget(new QLabel(remarks.label(), host));
    remarksRow->addWidget(makeWidget(remarks, host), 1);
    outer->addLayout(remarksRow);
    addButtonRow(outer,
                 {&form.controlAs<core::Button>(QStringLiteral("OKButton")),
                  &form.controlAs<core::Button>(QStringLiteral("AbbrechenButton"))},
                 host);
}

// The lambda owns its own copy of the name lists, so each registered window keeps them for later
// builds.
template <class Window> void registerComponentView(ComponentLayout layout)
{
    registerLayout<Window>(
        [layout = std::move(layout)](Window &form, QWidget *host) { componentView(form, host, layout); });
}

} // namespace

void registerComponentViews()
{
    // The separator and the compact unit share these five installation rows. The sludge trap uses
    // two of them and the sampling shaft uses only its material list, shown in silver when
    // disabled.
    const QStringList separatorSite = {
        QStringLiteral("EinbauortRadioGroup"), QStringLiteral("TypenschildRadioGroup"),
        QStringLiteral("WarnanlageRadiogroup"), QStringLiteral("ElektrischRadioGroup"),
        QStringLiteral("ÜberhöhungAblaufRadioGroup")};
    registerComponentView<areas::TFAForm>(
        {{QStringLiteral("HerstellerComboBox"), QStringLiteral("NenngroesseComboBox"),
          QStringLiteral("TypenbezeichnungEdit"), QStringLiteral("PruefzeichenEdit"),
          QStringLiteral("PruefzeichenDatumEdit"), QStringLiteral("MaterialCombo")},
         separatorSite});
    registerComponentView<areas::TKombianlageForm>(
        {{QStringLiteral("HerstellerComboBox"), QStringLiteral("NenngroesseComboBox"),
          QStringLiteral("LiterEdit"), QStringLiteral("TypenbezeichnungEdit"),
          QStringLiteral("PruefzeichenEdit"), QStringLiteral("PruefzeichenDatumEdit"),
          QStringLiteral("MaterialCombo")},
         separatorSite});
    registerComponentView<areas::TSFForm>(
        {{QStringLiteral("HerstellerComboBox"), QStringLiteral("LiterEdit"),
          QStringLiteral("TypenbezeichnungEdit"), QStringLiteral("PruefzeichenEdit"),
          QStringLiteral("BaujahrEdit"), QStringLiteral("MaterialCombo")},
         {QStringLiteral("EinbauortRadioGroup"), QStringLiteral("TypenschildRadioGroup")}});
    registerComponentView<areas::TPForm>(
        {{QStringLiteral("ProbenahmeArtRadioGroup"), QStringLiteral("HerstellerComboBox"),
          QStringLiteral("PruefzeichenDatumEdit")},
         {QStringLiteral("MaterialCombo")},
         true});
}

// registerComponentViews is handed to a LayoutsAtStart object built during static initialisation.
const LayoutsAtStart atStart(registerComponentViews);

} // namespace gui
