#pragma once

#include "calc/forms/bautechnik.h"

namespace app {

// Construction of the separator or combined unit.
class TBautechnikFA : public TBautechnik {
public:
    explicit TBautechnikFA(App &app);
    QString anlagenArt() const override;
};

} // namespace app
