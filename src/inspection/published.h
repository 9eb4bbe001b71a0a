#pragma once

namespace inspection {

// Numbers one window publishes for the others: the installed sizes the sizing compares
// against and the condition window's deficiency counts.
struct PublishedValues {
    int NenngroesseNS = 0;
    int SchlammfangInhalt = 0;
    int ZustandMaengelSF = 0;
    int ZustandMaengelFA = 0;
    int ZustandMaengelKombi = 0;
    int ZustandMaengelP = 0;
};

} // namespace inspection
