/*
 * Separator variant of the shared construction window: it supplies its own unit kind for the
 * sketch and keeps the separator form it was built with.
 */
#pragma once

#include "calc/forms/bautechnik.h"

namespace areas {
class TAbscheideranlageForm;
}

namespace calc {

// Construction of the separator or combined unit.
class TBautechnikFA : public TBautechnik {
public:
    TBautechnikFA(core::Ui &ui, inspection::Inspection &state, TFAErweitert &solutionPath,
                  SketchPrinter printSketch, const areas::TAbscheideranlageForm &abscheideranlage);
    QString anlagenArt() const override;

private:
    const areas::TAbscheideranlageForm &m_abscheideranlage;
};

} // namespace calc
