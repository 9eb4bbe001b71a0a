/*
 * Turns the dimension fields of each part of a separator or sludge trap into volumes, wall areas
 * and the text lines of the solution path. berechneBautechnik copies the previous record and runs
 * the parts in a fixed order: the shaft cover, neck and top section through one shared rule, then
 * the cone, the cover plate and the tank. Each part appends its lines to one shared list. A cone
 * error stops the run before the plate and tank are reached. The part results are then summed into
 * total depth, volumes and wetted area, and the remaining functions format these numbers and the
 * field captions for the window.
 */
#include "calc/construction.h"

#include "core/formats.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace calc {

namespace {

// Separator line appended after each part's block of solution-path lines.
const QString Trennlinie(115, u'-');

// Volume caption and wall-area caption of one part.
struct Zeilen {
    QString volumen;
    QString wand;
};

// Solution-path captions of the shaft cover, neck and top section, round then rectangular.
Zeilen zeilen(Bauteil bauteil, bool rechteck)
{
    const QString rundWand = QStringLiteral("Innenwandfläche  /  M = u * h  =  ");
    const QString eckWand = QStringLiteral("Innenwandfläche  /  M = (2*(l * h)) + (2*(b * h))  =  ");
    const QString eckVolumen = QStringLiteral("Volumen  /  V = l * b * h * 1000  =  ");
    QString name;
    QString rundVolumen = QStringLiteral("Volumen  /  V = pi * r² * h  =  ");
    switch (bauteil) {
    case Bauteil::Deckel: name = QStringLiteral("Deckel "); break;
    case Bauteil::Hals: name = QStringLiteral("Hals "); break;
    // The default branch covers Aufsatz and any other part passed in, and it also swaps the round
    // volume caption.
    default:
        name = QStringLiteral("Aufsatz ");
        rundVolumen = QStringLiteral("Volumen  /  V = pi * r² * h * 1000 =  ");
        break;
    }
    return rechteck ? Zeilen{name + eckVolumen, name + eckWand} : Zeilen{name + rundVolumen, name + rundWand};
}

// Appends one solution-path line: the caption followed by the value as core::general formats it.
void zeile(QStringList &lines, const QString &caption, double value)
{
    lines << caption + core::general(value);
}

// Shaft cover, neck and top section share one rule.
inspection::BauteilRecord einfachesBauteil(Bauteil bauteil, const BauteilInput &in,
                                           inspection::BauteilRecord r, QStringList &lines)
{
    // An absent part zeroes height, diameter, width, volume and wall area, so it adds nothing to
    // the sums and writes no lines. Length and radius keep whatever the previous record held.
    if (!in.vorhanden) {
        r.height = r.diameter = r.width = r.volume = r.wallArea = 0;
        return r;
    }
    // A rectangle reads edit1, edit2 and edit3 as length, width and height. A round part uses only
    // edit1 as the diameter and edit2 as the height.
    if (in.rechteck) {
        r.length = in.edit1;
        r.width = in.edit2;
        r.height = in.edit3;
        r.volume = r.length * r.width * r.height * 1000;
        r.wallArea = 2 * r.length * r.height + 2 * r.width * r.height;
    } else {
        r.diameter = in.edit1;
        r.height = in.edit2;
        r.radius = r.diameter / 2;
        // Cubic metres times 1000 give litres. Diameter 0.6 and height 0.3 give radius 0.3, a
        // volume of 0.09 * 3.14159 * 0.3 * 1000 = 84.82 litres and a wall of 0.3 * 2 * 0.3 *
        // 3.14159 = 0.565 m².
        r.volume = r.radius * r.radius * Pi * r.height * 1000;
        r.wallArea = r.height * 2 * r.radius * Pi;
    }
    const Zeilen z = zeilen(bauteil, in.rechteck);
    zeile(lines, z.volumen, r.volume);
    zeile(lines, z.wand, r.wallArea);
    lines << Trennlinie;
    return r;
}

std::optional<ConstructionError> konus(const ConstructionInput &input, inspection::KonusRecord &k,
                                       QStringList &lines)
{
    const BauteilInput &in = input.konus;
    // An absent cone zeroes H, volume and wall area. Its diameters and slant keep their previous
    // values.
    if (!in.vorhanden) {
        k.H = k.volume = k.wallArea = 0;
        return std::nullopt;
    }
    k.d1 = in.edit1;
    k.d2 = in.edit2;
    k.third = in.edit3;
    k.r1 = k.d1 / 2;
    k.r2 = k.d2 / 2;
    // The diameters and third field are stored before this check. A cone with a zero or negative
    // dimension therefore keeps the new inputs, returns without an error and writes no lines.
    if (!(k.r1 > 0 && k.r2 > 0 && k.third > 0))
        return std::nullopt;
    // The frustum volume per metre of height, in litres, so both branches only multiply it by H.
    const double volumenFaktor = std::numbers::pi / 12 * (k.d1 * k.d1 + k.d1 * k.d2 + k.d2 * k.d2) * 1000;
    // For a half cone the third field is the height itself, and no height line is written.
    if (input.halberKonus) {
        k.H = k.third;
        k.volume = k.H * volumenFaktor;
        k.wallArea = k.H * ((k.d1 / 2 + k.d2 / 2) * std::numbers::pi);
    } else {
        const double dr = k.r2 - k.r1;
        // The slant must be at least the radius difference, or the square root below would take a
        // negative number. For example, d1 0.6, d2 1.0 and slant 0.1 give dr 0.2 and this error.
        if (k.third < std::fabs(dr))
            return ConstructionError{ConstructionErrorCode::KonusSchraegeZuKurz,
                                     QStringLiteral("Die Länge der Schräge des Konus ist kürzer als der "
                                                    "Unterschied der Radien oben und unten. Bitte prüfen Sie "
                                                    "die Eingaben.")};
        // The height follows from the slant by Pythagoras. With d1 0.6, d2 1.0 and slant 0.5:
        // sqrt(0.25 - 0.04) = 0.458 m.
        k.H = std::sqrt(k.third * k.third - dr * dr);
        k.volume = k.H * volumenFaktor;
        k.wallArea = k.third * Pi * (k.r2 + k.r1);
        zeile(lines,
              QStringLiteral("Konus Höhe  /  H = QuadratWurzel aus ls² - ((r2 - r1) * (r2 - r1))  =  "), k.H);
    }
    zeile(lines,
          QStringLiteral("Konus Volumen  /  V = ((pi * h) / 12) * (d1² + (d1 * d2) + d2²) * 1000  =  "),
          k.volume);
    // The wall caption names h or ls to match the length that the branch above multiplied.
    zeile(lines,
          input.halberKonus ? QStringLiteral("Konus Innenwandfläche  /  M = pi * h *(r1 + r2)  =  ")
                            : QStringLiteral("Konus Innenwandfläche  /  M = pi * ls *(r1 + r2)  =  "),
          k.wallArea);
    lines << Trennlinie;
    return std::nullopt;
}

// The plate's total area is the tank's cross-section minus the opening plus the opening's wall.
inspection::PlatteRecord platte(const ConstructionInput &input, inspection::PlatteRecord p,
                                QStringList &lines)
{
    const BauteilInput &in = input.platte;
    // An absent plate zeroes its contributions to the sums. Its wall area, length and radius keep
    // their previous values.
    if (!in.vorhanden) {
        p.height = p.diameter = p.width = p.volume = p.totalArea = 0;
        return p;
    }
    if (in.rechteck) {
        p.length = in.edit1;
        p.width = in.edit2;
        p.height = in.edit3;
        p.volume = p.length * p.width * p.height * 1000;
        p.wallArea = 2 * p.length * p.height + 2 * p.width * p.height;
        // The plate's outline is taken from the tank's first two fields, read as its length and
        // width.
        p.totalArea = input.monolith.edit1 * input.monolith.edit2 - p.length * p.width + p.wallArea;
        zeile(lines, QStringLiteral("Deckenplatten Volumen  /  V = b1 * l1 * h * 1000  =  "), p.volume);
        zeile(lines, QStringLiteral("Deckenplatten Innenwandfläche  /  M = (2*(l1 * h)) + (2*(b1 * h))  =  "),
              p.wallArea);
        zeile(lines,
              QStringLiteral("Deckenplatten Gesamtfläche  /  Fgesamt = (l2 * b2) - (l1 * b1) + M  =  "),
              p.totalArea);
    } else {
        p.diameter = in.edit1;
        p.height = in.edit2;
        p.radius = p.diameter / 2;
        // The tank's first field, halved and read as its radius.
        const double r2 = input.monolith.edit1 / 2;
        p.volume = p.radius * p.radius * Pi * p.height * 1000;
        p.wallArea = p.height * 2 * p.radius * Pi;
        // Tank diameter 2.0, opening diameter 0.6 and plate height 0.2 give 3.142 - 0.283 + 0.377
        // = 3.236 m².
        p.totalArea = r2 * r2 * Pi - p.radius * p.radius * Pi + p.wallArea;
        zeile(lines, QStringLiteral("Deckenplatten Volumen  /  V = pi * r1² * h * 1000  =  "), p.volume);
        zeile(lines, QStringLiteral("Deckenplatten Innenwandfläche  /  M = u1 * h  =  "), p.wallArea);
        zeile(lines,
              QStringLiteral("Deckenplatten Gesamtfläche  /  Fgesamt = (r2² * pi) - (r1² * pi) + M  =  "),
              p.totalArea);
    }
    lines << Trennlinie;
    return p;
}

inspection::MonolithRecord monolith(const ConstructionInput &input, inspection::MonolithRecord m,
                                    QStringList &lines)
{
    // The tank has no presence check and is computed on every call.
    const BauteilInput &in = input.monolith;
    double grundflaeche = 0;
    if (in.rechteck) {
        m.length = in.edit1;
        m.width = in.edit2;
        m.height = in.edit3;
        grundflaeche = m.length * m.width;
    } else {
        m.diameter = in.edit1;
        m.height = in.edit2;
        m.radius = m.diameter / 2;
        grundflaeche = m.radius * m.radius * Pi;
    }
    // The base area filled up to the outlet height. A 2 m by 1.5 m base with the outlet at 1.2 m
    // holds 3.6 m³, which is 3600 litres.
    m.operatingVolume = grundflaeche * input.auslaufH * 1000;
    m.volume = grundflaeche * m.height * 1000;
    zeile(lines,
          in.rechteck ? QStringLiteral("Monolith Volumen  /  V = l * b * h * 1000  =  ")
                      : QStringLiteral("Monolith Volumen  /  V = pi * r² * h * 1000  =  "),
          m.volume);
    // Without an inlet height, both inner-surface values are zero and no wall line is written.
    if (!(input.einlaufH > 0)) {
        m.wettedWallArea = m.totalInnerSurface = 0;
        return m;
    }
    // An inlet at or above the top (or a tank height not yet entered) leaves no wetted wall,
    // never a negative one.
    const double h1 = std::max(0.0, m.height - (input.einlaufH + input.einlaufDN / 1000.0 + 0.1));
    if (in.rechteck) {
        m.wettedWallArea = 2 * m.length * h1 + 2 * m.width * h1;
        // Counts the four walls plus both l * b faces, while the round branch adds a single disc.
        m.totalInnerSurface = 2 * m.height * m.length + 2 * m.height * m.width + 2 * m.length * m.width;
        zeile(lines,
              QStringLiteral(
                  "Monolith Innenwandfläche ab 10cm über RA /  M = (2*(l * h1)) + (2*(b * h1))  =  "),
              m.wettedWallArea);
    } else {
        // Example: height 2.0 and an inlet at 1.2 m with DN 150 give h1 = 2.0 - 1.45 = 0.55. With
        // radius 0.6 that gives 2 * 0.6 * 3.14159 * 0.55 = 2.073 m².
        m.wettedWallArea = 2 * m.radius * Pi * h1;
        m.totalInnerSurface = 2 * m.radius * Pi * m.height + m.radius * m.radius * Pi;
        zeile(lines,
              QStringLiteral(
                  "Monolith Innenwandfläche ab 10cm über RA  /  M = u * (h - (eh + (ed / 1000) + 0,1)  =  "),
              m.wettedWallArea);
    }
    return m;
}

// '1' for a checked box, '0' otherwise.
QChar flag(bool on)
{
    return on ? u'1' : u'0';
}

} // namespace

QString componentCode(const ConstructionInput &input)
{
    QString code;
    code += flag(input.hals.vorhanden);
    code += flag(input.konus.vorhanden);
    code += flag(input.platte.vorhanden);
    code += flag(input.aufsatz.vorhanden);
    code += flag(input.deckel.rechteck);
    code += flag(input.hals.rechteck);
    code += flag(input.platte.rechteck);
    code += flag(input.aufsatz.rechteck);
    code += flag(input.monolith.rechteck);
    // anzahl comes from a 1..5 choice, so it adds one digit. Example: neck and plate present, all
    // parts round, two openings and a full cone give 10100000020.
    code += QString::number(input.anzahl);
    code += flag(input.halberKonus);
    return code;
}

ConstructionResult berechneBautechnik(const ConstructionInput &input,
                                      const inspection::ConstructionRecord &previous)
{
    // Starting from a copy keeps the fields this run does not write, such as the length of a round
    // part.
    inspection::ConstructionRecord r = previous;
    QStringList lines;
    r.code = componentCode(input);
    r.auslaufH = input.auslaufH;
    r.einlaufH = input.einlaufH;
    r.auslaufDN = input.auslaufDN;
    r.einlaufDN = input.einlaufDN;
    r.anzahl = input.anzahl;

    // This call order fixes the order of the solution-path lines: cover, neck, top section, cone,
    // plate, tank.
    r.deckel = einfachesBauteil(Bauteil::Deckel, input.deckel, r.deckel, lines);
    r.hals = einfachesBauteil(Bauteil::Hals, input.hals, r.hals, lines);
    r.aufsatz = einfachesBauteil(Bauteil::Aufsatz, input.aufsatz, r.aufsatz, lines);
    // A cone error returns the previous record unchanged, and the lines collected so far are
    // dropped.
    if (auto error = konus(input, r.konus, lines))
        return ConstructionResult{previous, {}, std::move(error)};
    r.platte = platte(input, r.platte, lines);
    r.monolith = monolith(input, r.monolith, lines);

    const double n = input.anzahl;
    r.gesamtTiefe =
        r.deckel.height + r.hals.height + r.konus.H + r.platte.height + r.aufsatz.height + r.monolith.height;
    r.betriebsVolumen = r.monolith.operatingVolume;
    // Cover, neck, cone and plate are counted once per opening; the top section and the tank are
    // counted once. Two openings with 50, 100, 0 and 20 litres plus a 3000-litre tank give 2 * 170
    // + 3000 = 3340 litres.
    r.gesamtVolumen = n * (r.deckel.volume + r.hals.volume + r.konus.volume + r.platte.volume) +
                      r.aufsatz.volume + r.monolith.volume;
    // The plate adds its total area here, not only its opening's wall.
    r.aufbautenWandflaeche =
        n * (r.deckel.wallArea + r.hals.wallArea + r.konus.wallArea + r.platte.totalArea) +
        r.aufsatz.wallArea;
    r.benetzteFlaeche = r.aufbautenWandflaeche + r.monolith.wettedWallArea;
    r.innenflaecheMonolith = r.monolith.totalInnerSurface;
    return ConstructionResult{r, lines, std::nullopt};
}

// The operating depth shown is the outlet height itself.
ConstructionLabels resultLabels(const inspection::ConstructionRecord &record)
{
    return ConstructionLabels{
        core::fixed(record.gesamtTiefe, 5, 2) + QStringLiteral(" Meter"),
        core::fixed(record.gesamtVolumen, 6, 0) + QStringLiteral(" Liter"),
        core::fixed(record.auslaufH, 5, 2) + QStringLiteral(" Meter"),
        core::fixed(record.betriebsVolumen, 5, 0) + QStringLiteral(" Liter"),
        core::fixed(record.benetzteFlaeche, 5, 2) + QStringLiteral(" m²"),
    };
}

QString dimensionText(double value)
{
    return core::fixed(value, 5, 3);
}

BauteilLabels bauteilLabels(Bauteil bauteil, bool rechteck, bool halberKonus)
{
    // The cone always shows all three fields. Only its third caption changes with the half-cone
    // box.
    if (bauteil == Bauteil::Konus)
        return BauteilLabels{QStringLiteral("Durchm. oben(5)"), QStringLiteral("Durchm.unten(7)"),
                             halberKonus ? QStringLiteral("Bauhöhe") : QStringLiteral("Länge Schräge"), true};
    struct Nummern {
        int durchmesser;
        int hoehe;
    };
    // The default pair applies to Monolith, the only part not listed below once the cone has
    // returned.
    Nummern nr{12, 11};
    switch (bauteil) {
    case Bauteil::Deckel: nr = {1, 2}; break;
    case Bauteil::Hals: nr = {4, 3}; break;
    case Bauteil::Platte: nr = {9, 8}; break;
    case Bauteil::Aufsatz: nr = {12, 10}; break;
    default: break;
    }
    const QString hoehe = QStringLiteral("Höhe(%1)").arg(nr.hoehe);
    if (rechteck)
        return BauteilLabels{QStringLiteral("Länge"), QStringLiteral("Breite"), hoehe, true};
    // Round parts hide the third field and reuse the height caption for it. For example, the neck
    // gives Durchmesser(4) and Höhe(3).
    return BauteilLabels{QStringLiteral("Durchmesser(%1)").arg(nr.durchmesser), hoehe, hoehe, false};
}

} // namespace calc
