#pragma once

#include "calc/forms/bautechnik.h"

namespace calc {

// Construction of the sludge trap.
class TBautechnikSF : public TBautechnik {
public:
    TBautechnikSF(core::Ui &ui, inspection::Inspection &state, TFAErweitert &solutionPath,
                  SketchPrinter printSketch);
    QString anlagenArt() const override;
};

} // namespace calc
