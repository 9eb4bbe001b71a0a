#pragma once

#include "areas/abscheiderdatenform.h"

namespace areas {

// Nameplate and construction data of a grease separator in its own tank. Its OK
// publishes the installed nominal size as PublishedValues::NenngroesseNS.
class TFAForm : public AbscheiderDatenForm {
public:
    TFAForm(core::Ui &ui, inspection::Inspection &state, CatalogueChoice chooseFromCatalogue);

    void OKButtonClick() override;
};

} // namespace areas
