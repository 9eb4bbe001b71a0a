#pragma once

#include <array>

namespace inspection {

// The program-wide sizing values the data sheet reads after a calculation.
struct SizingState {
    int requiredNS = 0;     // 0: no valid size
    int requiredVolume = 0; // sludge trap, litres
    double Qs = 0;
    double fd = 0;
    double ft = 0;
    double fr = 0;
    double x = 0;  // Qs * fd * ft * fr before rounding
    double V = 0;  // daily waste water, litres
    double Mp = 0; // daily production, kg
    double M = 0;  // meals per day
    double literProEssen = 0;
    double t = 0; // operating hours per day
    double d = 0; // slaughter days per week
    std::array<double, 17> beitraege{};
};

} // namespace inspection
