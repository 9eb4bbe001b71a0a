#pragma once

#include "inspection/sizingstate.h"

#include <QString>

#include <array>
#include <optional>

// Sizing of a grease separator per EN 1825-2: flow Qs times the density,
// temperature and cleaning-agent factors, rounded up to a standard nominal size.
// Pure functions: the forms parse their fields, call these and show the results.
namespace calc {

// Choice index of a factor list -> factor; nullopt for "nothing chosen" or an unknown index.
std::optional<double> dichtefaktor(int index);           // fd
std::optional<double> temperaturfaktor(int index);       // ft
std::optional<double> reinigungsmittelfaktor(int index); // fr

// The standard nominal sizes, ascending.
const std::array<int, 13> &nenngroessen();

// Required NS for a computed size x: the smallest standard size above x, so that each size
// covers the half-open range from the size below it (2.00 needs 4, 1.995 still 2).
// nullopt when x reaches the largest size.
std::optional<int> nenngroesse(double x);

// Sludge-trap volume in litres for a nominal size.
int schlammfangVolumen(int ns, bool mitSchlachtung);

// Simultaneity factor Z(n) for n >= 1 appliances of one line.
double gleichzeitigkeitsfaktor(int n, bool geschirrspueler);

// One line of the detailed page: caption, outflow q in l/s, dishwasher factors.
struct Einrichtungsgegenstand {
    QString caption;
    double q;
    bool geschirrspueler;
};
const std::array<Einrichtungsgegenstand, 17> &einrichtungsgegenstaende();

// Flow of n appliances of one line: n * q * Z(n), 0 for n = 0.
double beitrag(int n, const Einrichtungsgegenstand &gegenstand);

// Kinds of establishment of the kitchen list; the meat trades carry no kitchen values.
struct Anwendungsfall {
    QString name;
    std::optional<double> literProEssen;
    std::optional<double> spitzenfaktor; // F
};
const std::array<Anwendungsfall, 11> &anwendungsfaelle();
inline constexpr int AnwendungsfallBitteAuswaehlen = 11; // index of "... bitte auswählen"

enum class SizingErrorCode {
    SchmutzwasserMpFehlt,
    SchmutzwasserVFehlt,
    BetriebsgroesseFehlt,
    SchmutzwassermengeFehlt,
    AnwendungsfallFehlt,
    DichtefaktorFehlt,
    TemperaturFehlt,
    ReinigungsmittelFehlt,
    SchlachtungFehlt,
    AnzahlAusserhalb,
    NenngroesseZuGross,
};

struct SizingError {
    SizingErrorCode code;
    QString message; // shown to the user as it stands
    int zeile = 0;   // AnzahlAusserhalb: the line 1..17 of the detailed page
};

// state: after a missing input the previous state unchanged; after NenngroesseZuGross the new
// flow and factors with requiredNS and requiredVolume 0, so no old size survives.
struct SizingResult {
    inspection::SizingState state;
    std::optional<SizingError> error;
    bool ok() const { return !error; }
};

// Meat page. Empty text fields are nullopt; choices are item indexes, -1 when nothing is chosen.
struct FleischInput {
    std::optional<double> V;  // VEdit
    std::optional<double> Mp; // MpEdit
    int betriebsgroesse = -1; // FRadioGroup
    int t = 1;                // tEdit
    int d = 0;                // ComboBox1, slaughter days
    int fd = -1;
    int ft = -1;
    int fr = -1;
    int schlachtung = -1; // RadioGroup5: 0 "Ja", 1 "Nein"
};

// Kitchen page.
struct KuechenInput {
    int anwendungsfall = AnwendungsfallBitteAuswaehlen;
    std::optional<double> V; // VkEdit
    std::optional<double> M; // mkedit
    int t = 1;               // tkedit
    int fd = -1;
    int ft = -1;
    int fr = -1;
};

// Detailed page: the counts of LabeledEdit1..17.
struct SummationInput {
    std::array<int, 17> anzahl{};
    int fd = -1;
    int ft = -1;
    int fr = -1;
    int schlachtung = -1; // RadioGroup4: 0 "Ja", 1 "Nein"
};

SizingResult berechneFleisch(const FleischInput &input, const inspection::SizingState &previous);
SizingResult berechneKueche(const KuechenInput &input, const inspection::SizingState &previous);
SizingResult berechneSummation(const SummationInput &input, const inspection::SizingState &previous);

// Texts of the page's result labels.
QString nsText(const inspection::SizingState &state);      // "15"
QString volumenText(const inspection::SizingState &state); // "1500 Liter"

// Comparison with the installed separator and sludge trap, and the main window's texts.
struct SizingVerdict {
    bool nsAusreichend;
    bool schlammfangAusreichend;
    QString label18; // shown in red when the size does not suffice
    QString label19;
};
SizingVerdict bewerteBemessung(const inspection::SizingState &state, int installedNS, int installedVolume);

} // namespace calc
