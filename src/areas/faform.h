#pragma once

#include "areas/abscheiderdatenform.h"

namespace app {

// Nameplate and construction data of a grease separator in its own tank. Its OK
// publishes the installed nominal size as the published NenngroesseNS.
class TFAForm : public AbscheiderDatenForm {
public:
    explicit TFAForm(App &app);

    void OKButtonClick() override;
};

} // namespace app
