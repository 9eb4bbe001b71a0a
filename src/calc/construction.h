#pragma once

#include "inspection/constructionrecord.h"

#include <QString>
#include <QStringList>

#include <optional>

// Volumes and areas of a separator or sludge trap, built part by part from the
// shaft cover down to the tank. Lengths in metres, volumes in litres, areas in m².
namespace calc {

// π of the part formulas; the cone volume and the half cone's wall use the exact value.
inline constexpr double Pi = 3.14159;

enum class Bauteil { Deckel, Hals, Konus, Platte, Aufsatz, Monolith };

// One group of three dimension fields (Edit1, Edit2, Edit3) with its check boxes.
struct BauteilInput {
    bool vorhanden = false; // ignored for the tank, which is always there
    bool rechteck = false;  // ignored for the cone
    double edit1 = 0;
    double edit2 = 0;
    double edit3 = 0;
};

struct ConstructionInput {
    BauteilInput deckel;
    BauteilInput hals;
    BauteilInput konus;
    BauteilInput platte;
    BauteilInput aufsatz;
    BauteilInput monolith;
    bool halberKonus = false;
    int anzahl = 1; // openings, 1..5
    int einlaufDN = 150;
    int auslaufDN = 150;
    double einlaufH = 0;
    double auslaufH = 0;
};

enum class ConstructionErrorCode { KonusSchraegeZuKurz };

struct ConstructionError {
    ConstructionErrorCode code;
    QString message;
};

// On error the previous record and no lines: a failed calculation changes nothing.
struct ConstructionResult {
    inspection::ConstructionRecord record;
    QStringList lines; // this calculation's solution path
    std::optional<ConstructionError> error;
    bool ok() const { return !error; }
};

// Eleven characters selecting the sketch: the presence and shape check boxes, the number
// of openings and the half cone. The shaft cover's presence is not part of it.
QString componentCode(const ConstructionInput &input);

// Recomputes the record from the fields. Everything is derived afresh except a cone whose
// dimensions are not all positive: it keeps the previous height, volume and wall area.
ConstructionResult berechneBautechnik(const ConstructionInput &input,
                                      const inspection::ConstructionRecord &previous);

// The five result labels of the window.
struct ConstructionLabels {
    QString MGesamt;
    QString LGesamt;
    QString MBetrieb;
    QString LBetrieb;
    QString QMGesamt;
};
ConstructionLabels resultLabels(const inspection::ConstructionRecord &record);

// A dimension field's text after leaving it: 1,5 -> "1,500".
QString dimensionText(double value);

// Captions of a group's labels Label1, Label3 and Label5 for its current shape; Label5 and
// Edit3 are visible only when edit3Visible.
struct BauteilLabels {
    QString label1;
    QString label3;
    QString label5;
    bool edit3Visible;
};
BauteilLabels bauteilLabels(Bauteil bauteil, bool rechteck, bool halberKonus = false);

} // namespace calc
