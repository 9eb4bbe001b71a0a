#pragma once

#include "areas/abscheiderdatenform.h"

namespace areas {

// Data of a combined (compact) unit holding sludge trap and separator. Its OK
// publishes both the nominal size and the sludge-trap volume.
class TKombianlageForm : public AbscheiderDatenForm {
public:
    TKombianlageForm(core::Ui &ui, inspection::Inspection &state, CatalogueChoice chooseFromCatalogue);

    core::ChoiceList LiterEdit{this, QStringLiteral("LiterEdit"), komponentenlisten::Liter, true};

    void OKButtonClick() override;
};

} // namespace areas
