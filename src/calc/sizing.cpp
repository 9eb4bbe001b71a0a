/*
 * Computes the required grease-separator nominal size for three input pages: meat trades, kitchens
 * and a line-by-line appliance sum. Each berechne function first validates its inputs through
 * ersterFehler. On a failure it returns the previous state untouched together with the first
 * error. Otherwise it copies the previous state, fills in flow Qs and the three factors, and hands
 * the state to runde. runde multiplies them into x, picks the next standard size and derives the
 * sludge-trap volume; the remaining functions are lookup tables and the texts and verdict the
 * forms show.
 */
#include "calc/sizing.h"

#include <algorithm>
#include <initializer_list>

namespace calc {

namespace {

// One validation of a page: the first failing check of a page's list is reported.
struct Pruefung {
    // True when the input is missing or invalid; only then are code and message used.
    bool fehlt;
    SizingErrorCode code;
    QString message;
};

// Checks are evaluated in list order, so with several gaps only the earliest reaches the user;
// nullopt means all passed.
std::optional<SizingError> ersterFehler(std::initializer_list<Pruefung> pruefungen)
{
    for (const Pruefung &p : pruefungen) {
        if (p.fehlt)
            return SizingError{p.code, p.message};
    }
    return std::nullopt;
}

// Rounds x and the sludge trap into the state; a size beyond the table leaves no size at all.
SizingResult runde(inspection::SizingState state, bool mitSchlachtung)
{
    // Example: Qs 3.0, fd 1.5, ft 1.3, fr 1.0 give x = 5.85, which nenngroesse rounds up to NS 7
    // and schlammfangVolumen turns into 700 litres, or 1400 with slaughter.
    state.x = state.Qs * state.fd * state.ft * state.fr;
    const std::optional<int> ns = nenngroesse(state.x);
    if (!ns) {
        // Zeroing both keeps a size from an earlier run from appearing next to the new flow.
        state.requiredNS = 0;
        state.requiredVolume = 0;
        return SizingResult{
            state, SizingError{SizingErrorCode::NenngroesseZuGross,
                               QStringLiteral("Die berechnete Nenngröße ist größer als die größte "
                                              "lieferbare Nenngröße. Bitte prüfen Sie die Eingaben.")}};
    }
    state.requiredNS = *ns;
    state.requiredVolume = schlammfangVolumen(*ns, mitSchlachtung);
    return SizingResult{state, std::nullopt};
}

struct Groessenklasse {
    double a;
    double b;
};

// Any index outside 0..2, including -1 for no choice, yields nullopt and so BetriebsgroesseFehlt.
std::optional<Groessenklasse> groessenklasse(int index)
{
    switch (index) {
    case 0: return Groessenklasse{30, 20};
    case 1: return Groessenklasse{35, 15};
    case 2: return Groessenklasse{40, 10};
    default: return std::nullopt;
    }
}

} // namespace

std::optional<double> dichtefaktor(int index)
{
    static constexpr std::array<double, 2> values{1.0, 1.5};
    // Index -1 for nothing chosen falls outside the table like any unknown index; the same holds
    // for the two functions below.
    if (index < 0 || index >= int(values.size()))
        return std::nullopt;
    return values[index];
}

std::optional<double> temperaturfaktor(int index)
{
    static constexpr std::array<double, 2> values{1.0, 1.3};
    if (index < 0 || index >= int(values.size()))
        return std::nullopt;
    return values[index];
}

std::optional<double> reinigungsmittelfaktor(int index)
{
    static constexpr std::array<double, 3> values{1.0, 1.3, 1.5};
    if (index < 0 || index >= int(values.size()))
        return std::nullopt;
    return values[index];
}

const std::array<int, 13> &nenngroessen()
{
    // Must stay ascending: nenngroesse returns the first entry above x.
    static constexpr std::array<int, 13> sizes{2, 4, 7, 10, 15, 20, 25, 30, 40, 50, 65, 80, 100};
    return sizes;
}

std::optional<int> nenngroesse(double x)
{
    for (int ns : nenngroessen()) {
        // Strict comparison: x = 2.0 gives 4, x = 1.995 gives 2, and x of 100 or more finds no
        // entry.
        if (x < ns)
            return ns;
    }
    return std::nullopt;
}

int schlammfangVolumen(int ns, bool mitSchlachtung)
{
    // Slaughter doubles the volume per size unit: NS 10 gives 1000 litres, or 2000 with slaughter.
    return ns * (mitSchlachtung ? 200 : 100);
}

double gleichzeitigkeitsfaktor(int n, bool geschirrspueler)
{
    static constexpr std::array<double, 5> normal{0.45, 0.31, 0.25, 0.21, 0.20};
    static constexpr std::array<double, 5> spueler{0.6, 0.45, 0.4, 0.34, 0.3};
    const auto &z = geschirrspueler ? spueler : normal;
    // n is clamped to 1..5, so any n above 5 reuses the last entry; e.g. n = 7 without dishwasher
    // gives 0.20.
    return z[std::size_t(std::clamp(n, 1, 5) - 1)];
}

const std::array<Einrichtungsgegenstand, 17> &einrichtungsgegenstaende()
{
    static const std::array<Einrichtungsgegenstand, 17> lines{{
        {QStringLiteral("Kochkessel Auslauf 25 mm"), 1.0, false},
        {QStringLiteral("Kochkessel Auslauf 50 mm"), 2.0, false},
        {QStringLiteral("Kochkessel Auslauf 70 mm"), 1.0, false},
        {QStringLiteral("Kochkessel Auslauf 100 mm"), 3.0, false},
        {QStringLiteral("Spülbecken mit Geruchsverschluss, 40 mm"), 0.8, false},
        {QStringLiteral("Spülbecken mit Geruchsverschluss, 50 mm"), 1.5, false},
        {QStringLiteral("Spülbecken ohne Geruchsverschluss, 40 mm"), 2.5, false},
        {QStringLiteral("Spülbecken ohne Geruchsverschluss, 50 mm"), 4.0, false},
        {QStringLiteral("Geschirrspülmaschine"), 2.0, true},
        {QStringLiteral("Kippbratpfanne"), 1.0, false},
        {QStringLiteral("Bratpfanne"), 0.1, false},
        {QStringLiteral("Hochdruck-/Dampfstrahlreinigungsgerät"), 2.0, false},
        {QStringLiteral("Schälgerät"), 1.5, false},
        {QStringLiteral("Gemüsewascheinrichtung"), 2.0, false},
        {QStringLiteral("DN 15 R1/2"), 0.5, false},
        {QStringLiteral("DN 20 R3/4"), 1.0, false},
        {QStringLiteral("DN 25 R1"), 1.7, false},
    }};
    return lines;
}

double beitrag(int n, const Einrichtungsgegenstand &gegenstand)
{
    // n = 0 short-circuits, so no flow is added; e.g. two dishwashers give 2 × 2.0 × 0.45 = 1.8
    // l/s.
    if (n <= 0)
        return 0.0;
    return n * gegenstand.q * gleichzeitigkeitsfaktor(n, gegenstand.geschirrspueler);
}

const std::array<Anwendungsfall, 11> &anwendungsfaelle()
{
    // Entries with no litre value are the meat trades. Every entry that has one also has a
    // spitzenfaktor, which berechneKueche dereferences without a check.
    static const std::array<Anwendungsfall, 11> kinds{{
        {QStringLiteral("Betriebsküche, Mensaküche"), 5, 20},
        {QStringLiteral("Fast-Food-Restaurantküche"), 50, 8.5},
        {QStringLiteral("Fleischerei"), std::nullopt, std::nullopt},
        {QStringLiteral("Fleischverarbeitende Industrie"), std::nullopt, std::nullopt},
        {QStringLiteral("Großküche mit 24-h Betrieb"), 10, 22},
        {QStringLiteral("Hotelküche, Restaurantküche"), 100, 5},
        {QStringLiteral("Krankenhausküche, Altersheimküche"), 20, 13},
        {QStringLiteral("Speisenproduktion"), 10, 22},
        {QStringLiteral("Speisenverteilung"), 20, 13},
        {QStringLiteral("Speisereste Verwertung"), 10, 22},
        {QStringLiteral("Spülprozesse"), 10, 22},
    }};
    return kinds;
}

SizingResult berechneFleisch(const FleischInput &input, const inspection::SizingState &previous)
{
    // All factors are looked up before validation so the check list can test them together.
    const auto klasse = groessenklasse(input.betriebsgroesse);
    const auto fd = dichtefaktor(input.fd);
    const auto ft = temperaturfaktor(input.ft);
    const auto fr = reinigungsmittelfaktor(input.fr);
    using enum SizingErrorCode;
    if (auto error = ersterFehler({
            {!input.Mp, SchmutzwasserMpFehlt, QStringLiteral("Schmutzwasser Eingabe erforderlich !")},
            {!input.V, SchmutzwasserVFehlt, QStringLiteral("Schmutzwasser Eingabe vergessen !")},
            {!klasse, BetriebsgroesseFehlt, QStringLiteral("Betriebsgröße Eingabe erforderlich")},
            {!fd, DichtefaktorFehlt, QStringLiteral("Dichtefaktor Eingabe erforderlich")},
            {!ft, TemperaturFehlt, QStringLiteral("Temperatur Eingabe erforderich!")},
            {!fr, ReinigungsmittelFehlt, QStringLiteral("Reiigungsmittel Eingabe erforderlich!")},
        }))
        return SizingResult{previous, error};

    inspection::SizingState state = previous;
    // A V of zero or less falls back to Mp.
    state.V = *input.V > 0 ? *input.V : *input.Mp;
    state.Mp = *input.Mp;
    state.d = input.d;
    state.t = input.t;
    // Without slaughter days the daily quantity spreads over a five-day week.
    const double tage = input.d > 0 ? input.d : 5.0;
    // Example: V 1000, d 0 so 5 days, class 0 (a 30, b 20), t 8: 1000/5 × 20 × 30 / 28800 ≈ 4.17.
    state.Qs = (state.V / tage) * klasse->b * klasse->a / (state.t * 3600);
    state.fd = *fd;
    state.ft = *ft;
    state.fr = *fr;
    // schlachtung 0 is "Ja"; any other value, including -1, sizes without slaughter.
    return runde(state, input.schlachtung == 0);
}

SizingResult berechneKueche(const KuechenInput &input, const inspection::SizingState &previous)
{
    // A kind without kitchen values (the meat trades, "... bitte auswählen") cannot size a kitchen.
    const auto &kinds = anwendungsfaelle();
    // The default index AnwendungsfallBitteAuswaehlen lies past the table's end, so it fails the
    // range test; indexes 2 and 3 fail on the empty litre value.
    const bool kindValid = input.anwendungsfall >= 0 && input.anwendungsfall < int(kinds.size()) &&
                           kinds[std::size_t(input.anwendungsfall)].literProEssen;
    const auto fd = dichtefaktor(input.fd);
    const auto ft = temperaturfaktor(input.ft);
    const auto fr = reinigungsmittelfaktor(input.fr);
    using enum SizingErrorCode;
    if (auto error = ersterFehler({
            {!input.M || !input.V, SchmutzwassermengeFehlt,
             QStringLiteral("Bei Schmutzwassermenge eine Eingabe vergessen !")},
            {!kindValid, AnwendungsfallFehlt, QStringLiteral("Anwendungsfall!")},
            {!fd, DichtefaktorFehlt, QStringLiteral("Dichtefaktor Eingabe erforderlich")},
            {!ft, TemperaturFehlt, QStringLiteral("Temperatur Eingabe erforderlich!")},
            {!fr, ReinigungsmittelFehlt, QStringLiteral("Reinigungsmittelanwendung Eingabe erforderlich")},
        }))
        return SizingResult{previous, error};

    const Anwendungsfall &kind = kinds[std::size_t(input.anwendungsfall)];
    inspection::SizingState state = previous;
    state.M = *input.M;
    state.literProEssen = *kind.literProEssen;
    // Only a V of exactly 0 is derived from meals. M 200 at 5 l per meal gives 1000 l; with F 20
    // and t 8, Qs = 1000 × 20 / 28800 ≈ 0.69, which is NS 2 at factors of 1.
    state.V = *input.V == 0 ? state.M * state.literProEssen : *input.V;
    state.t = input.t;
    state.Qs = state.V * *kind.spitzenfaktor / (state.t * 3600);
    state.fd = *fd;
    state.ft = *ft;
    state.fr = *fr;
    // Kitchens never use the doubled slaughter volume.
    return runde(state, false);
}

SizingResult berechneSummation(const SummationInput &input, const inspection::SizingState &previous)
{
    const auto &lines = einrichtungsgegenstaende();
    std::array<double, 17> beitraege{};
    double qs = 0.0;
    // Counts are checked before the factors, so an out-of-range count is reported even when
    // factors are missing; zeile carries the 1-based line for the form.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int n = input.anzahl[i];
        if (n < 0 || n > 100) {
            const QString message = QStringLiteral("Die Anzahl für „%1“ muss zwischen 0 und 100 liegen.");
            return SizingResult{previous, SizingError{SizingErrorCode::AnzahlAusserhalb,
                                                      message.arg(lines[i].caption), int(i) + 1}};
        }
        // Contributions are kept per line and stored in the state only when every check passes.
        beitraege[i] = beitrag(n, lines[i]);
        qs += beitraege[i];
    }
    const auto fd = dichtefaktor(input.fd);
    const auto ft = temperaturfaktor(input.ft);
    const auto fr = reinigungsmittelfaktor(input.fr);
    using enum SizingErrorCode;
    if (auto error = ersterFehler({
            {!fd, DichtefaktorFehlt, QStringLiteral("Bitte ergänzen Sie die Eingabe für den Dichtefaktor")},
            {!ft, TemperaturFehlt, QStringLiteral("Bitte ergänzen Sie die Eingabe für die Zulauftemperatur")},
            {!fr, ReinigungsmittelFehlt,
             QStringLiteral("Bitte ergänzen Sie die Eingabe für den Erschwernissfaktor")},
            {input.schlachtung != 0 && input.schlachtung != 1, SchlachtungFehlt,
             QStringLiteral("Bitte ergänzen Sie die Eingabe zur Schlachtung")},
        }))
        return SizingResult{previous, error};

    inspection::SizingState state = previous;
    state.beitraege = beitraege;
    state.Qs = qs;
    state.fd = *fd;
    state.ft = *ft;
    state.fr = *fr;
    return runde(state, input.schlachtung == 0);
}

QString nsText(const inspection::SizingState &state)
{
    // Shows 0 after NenngroesseZuGross.
    return QString::number(state.requiredNS);
}

QString volumenText(const inspection::SizingState &state)
{
    return QString::number(state.requiredVolume) + QStringLiteral(" Liter");
}

SizingVerdict bewerteBemessung(const inspection::SizingState &state, int installedNS, int installedVolume)
{
    // The size suffices when the installed NS is at least the required one, e.g. required 7 with
    // installed 10; the volume test is separate, and label18 reflects only the size.
    const bool nsOk = state.requiredNS <= installedNS;
    return SizingVerdict{
        nsOk,
        installedVolume >= state.requiredVolume,
        nsOk ? QStringLiteral("Abscheideranlagen NS ist ausreichend")
             : QStringLiteral("Abscheideranlagen NS nicht ausreichend"),
        QStringLiteral("Errechnete Nenngröße: NS ") + nsText(state),
    };
}

} // namespace calc
