#pragma once

#include "areas/abscheiderdatenform.h"

namespace app {

// Data of a combined (compact) unit holding sludge trap and separator. Its OK
// publishes both the nominal size and the sludge-trap volume.
class TKombianlageForm : public AbscheiderDatenForm {
public:
    explicit TKombianlageForm(App &app);

    core::ChoiceList LiterEdit{this, QStringLiteral("LiterEdit"), komponentenlisten::Liter, true};

    void OKButtonClick() override;
};

} // namespace app
