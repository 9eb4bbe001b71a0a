#pragma once

#include <QString>

namespace inspection {

// The dimensions and results of one part of a separator or sludge trap.
struct BauteilRecord {
    double height = 0;
    double diameter = 0;
    double width = 0;
    double length = 0;
    double radius = 0;
    double volume = 0;
    double wallArea = 0;
};

struct KonusRecord {
    double d1 = 0;
    double d2 = 0;
    double third = 0; // slant length, or the height of a half cone
    double H = 0;
    double r1 = 0;
    double r2 = 0;
    double volume = 0;
    double wallArea = 0;
};

struct PlatteRecord : BauteilRecord {
    double totalArea = 0; // plate ring plus its wall
};

struct MonolithRecord : BauteilRecord {
    double operatingVolume = 0;
    double wettedWallArea = 0; // from 10 cm above the inlet pipe's crown upwards
    double totalInnerSurface = 0;
};

// Everything a window keeps of its last calculation; the sketches, the operating log
// and the report read it.
struct ConstructionRecord {
    QString code = QStringLiteral("00000000010");
    BauteilRecord deckel;
    BauteilRecord hals;
    KonusRecord konus;
    PlatteRecord platte;
    BauteilRecord aufsatz;
    MonolithRecord monolith;
    double einlaufH = 0;
    double auslaufH = 0;
    int einlaufDN = 150;
    int auslaufDN = 150;
    int anzahl = 1;
    double gesamtTiefe = 0;
    double betriebsVolumen = 0;
    double gesamtVolumen = 0;
    double benetzteFlaeche = 0;
    double innenflaecheMonolith = 0; // the report's inner wall area
    double aufbautenWandflaeche = 0; // the report's wall area of the parts above the tank
};

} // namespace inspection
