#pragma once

#include <QString>

#include <algorithm>
#include <array>

namespace inspection {

struct Context;

// One assessed question: deficiency class (0 none, 1..3), deadline (0 none,
// 1..4 = DeadlineText1..4) and whether a re-inspection is required.
struct Bewertung {
    int Klasse = 0;
    int Frist = 0;
    int Nachpruefung = 0;

    void set(int klasse, int frist, int nachpruefung = 0)
    {
        Klasse = klasse;
        Frist = frist;
        Nachpruefung = nachpruefung;
    }
    void clear() { set(0, 0, 0); }
    bool operator==(const Bewertung &) const = default;
};

// The slots of every assessed area, all zero at program start.
struct Assessments {
    std::array<Bewertung, 3> Abscheideranlage{};
    std::array<Bewertung, 6> Ordnungspruefung{};
    std::array<Bewertung, 7> Dichtheit{};
    std::array<Bewertung, 9> Wartung{};
    std::array<Bewertung, 2> Waschmittel{};
    std::array<Bewertung, 2> Bemessung{};
    std::array<Bewertung, 2> Bemessungsfragen{};

    // Overall class of each area, set by the area's OK handler.
    int GesamtklasseAbscheideranlage = 0;
    int GesamtklasseOrdnungspruefung = 0;
    int GesamtklasseDichtheit = 0;
    int GesamtklasseWartung = 0;
    int GesamtklasseWaschmittel = 0;
    int GesamtklasseAnwendungsbegrenzung = 0;
};

// "erheblicher Mangel, 3 Monate Frist" or "Keine Mängel".
QString resultText(const Context &ctx, const Bewertung &slot);

template <std::size_t N> int gesamtklasse(const std::array<Bewertung, N> &slotList)
{
    int highest = 0;
    for (const Bewertung &b : slotList)
        highest = std::max(highest, b.Klasse);
    return highest;
}

template <std::size_t N> int highestFrist(const std::array<Bewertung, N> &slotList)
{
    int highest = 0;
    for (const Bewertung &b : slotList)
        highest = std::max(highest, b.Frist);
    return highest;
}

} // namespace inspection
