#pragma once

#include "calc/forms/bautechnik.h"

namespace app {

// Construction of the sludge trap.
class TBautechnikSF : public TBautechnik {
public:
    explicit TBautechnikSF(App &app);
    QString anlagenArt() const override;
};

} // namespace app
