/*
 * Tests the sizing calculations directly, without windows: factor lookups, rounding to a standard
 * size, simultaneity factors, the three page calculations and the comparison with the installed
 * system. Each calculation takes an input struct and a previous SizingState. It returns a result
 * holding the new state or an error. Tests that expect figures start from an empty state. Tests
 * that expect a refusal start from markedState, so an unchanged state proves that nothing was
 * written. Several validation cases clear two inputs at once to fix which check comes first.
 */
#include "calc/sizing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace calc {
namespace {

TEST(Factors, ChoiceIndexGivesFactor_NothingChosenGivesNone)
{
    // Each factor is looked up by the index of its choice list. An index outside the list gives an
    // empty optional, which EXPECT_FALSE checks.
    EXPECT_EQ(dichtefaktor(0), 1.0);
    EXPECT_EQ(dichtefaktor(1), 1.5);
    EXPECT_EQ(temperaturfaktor(0), 1.0);
    EXPECT_EQ(temperaturfaktor(1), 1.3);
    EXPECT_EQ(reinigungsmittelfaktor(0), 1.0);
    EXPECT_EQ(reinigungsmittelfaktor(1), 1.3);
    EXPECT_EQ(reinigungsmittelfaktor(2), 1.5);
    EXPECT_FALSE(dichtefaktor(-1));
    EXPECT_FALSE(dichtefaktor(2));
    EXPECT_FALSE(temperaturfaktor(2));
    EXPECT_FALSE(reinigungsmittelfaktor(-1));
}

struct RoundingCase {
    const char *name;
    double x;
    std::optional<int> ns;
};

class Rounding : public testing::TestWithParam<RoundingCase> {};

TEST_P(Rounding, ComputedSize_GivesNextStandardSize)
{
    EXPECT_EQ(nenngroesse(GetParam().x), GetParam().ns);
}

// The expected size is the smallest listed size strictly above x: 2,0 gives 4 and 65 gives 80,
// while 1,995 and 99,995 still give 2 and 100. From 100 upward, and for NaN, there is no size.
INSTANTIATE_TEST_SUITE_P(
    Nenngroesse, Rounding,
    testing::Values(RoundingCase{"Zero", 0.0, 2}, RoundingCase{"EndOfFirstRow", 1.99, 2},
                    RoundingCase{"BetweenFirstRows", 1.995, 2}, RoundingCase{"LowerBound2", 2.0, 4},
                    RoundingCase{"BetweenRowsBelow10", 9.999, 10}, RoundingCase{"LowerBound10", 10.0, 15},
                    RoundingCase{"LowerBound50", 50.0, 65}, RoundingCase{"EndOfRow65", 64.99, 65},
                    RoundingCase{"BetweenRows65And80", 64.995, 65}, RoundingCase{"LowerBound65", 65.0, 80},
                    RoundingCase{"LowerBound80", 80.0, 100}, RoundingCase{"EndOfLastRow", 99.99, 100},
                    RoundingCase{"AboveLastRowEnd", 99.995, 100},
                    RoundingCase{"LargestSize", 100.0, std::nullopt},
                    RoundingCase{"FarAbove", 250.0, std::nullopt},
                    RoundingCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(Simultaneity, FactorsPerCount_DishwashersHaveTheirOwn)
{
    // Normal devices fall from 0,45 for one to 0,20 from five on; dishwashers have their own,
    // higher row.
    const double normal[] = {0.45, 0.31, 0.25, 0.21, 0.20, 0.20};
    const double spueler[] = {0.6, 0.45, 0.4, 0.34, 0.3, 0.3};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(gleichzeitigkeitsfaktor(n, false), normal[n - 1]) << n;
        EXPECT_EQ(gleichzeitigkeitsfaktor(n, true), spueler[n - 1]) << n;
    }
    // A count far past the table keeps the last normal factor.
    EXPECT_EQ(gleichzeitigkeitsfaktor(100, false), 0.20);
}

// A state that no calculation would produce, to see what a rejected calculation leaves.
inspection::SizingState markedState()
{
    inspection::SizingState s;
    s.requiredNS = 7;
    s.requiredVolume = 700;
    s.Qs = 4.2;
    s.V = 123;
    s.beitraege[0] = 9.9;
    return s;
}

// Compares only these five fields of the marked state.
void expectUnchanged(const SizingResult &result)
{
    const inspection::SizingState m = markedState();
    EXPECT_EQ(result.state.requiredNS, m.requiredNS);
    EXPECT_EQ(result.state.requiredVolume, m.requiredVolume);
    EXPECT_EQ(result.state.Qs, m.Qs);
    EXPECT_EQ(result.state.V, m.V);
    EXPECT_EQ(result.state.beitraege, m.beitraege);
}

// ---- meat page ----

FleischInput meat(double v, double mp, int groesse, int t, int d, int schlachtung)
{
    // Both V and Mp are set, so a zero here is a given value; only reset() makes one missing. All
    // three factors start at their first choice.
    FleischInput in;
    in.V = v;
    in.Mp = mp;
    in.betriebsgroesse = groesse;
    in.t = t;
    in.d = d;
    in.fd = in.ft = in.fr = 0;
    in.schlachtung = schlachtung;
    return in;
}

struct MeatCase {
    const char *name;
    FleischInput input;
    double V;
    double Qs;
    int ns;
    int volume;
};

class MeatPage : public testing::TestWithParam<MeatCase> {};

TEST_P(MeatPage, Calculate_GivesFlowSizeAndVolume)
{
    const MeatCase &c = GetParam();
    // Starts from an empty state so every checked figure comes from this input.
    const SizingResult r = berechneFleisch(c.input, inspection::SizingState{});
    ASSERT_TRUE(r.ok()) << r.error->message.toStdString();
    EXPECT_DOUBLE_EQ(r.state.V, c.V);
    EXPECT_NEAR(r.state.Qs, c.Qs, 1e-9);
    EXPECT_EQ(r.state.requiredNS, c.ns);
    EXPECT_EQ(r.state.requiredVolume, c.volume);
    // nsText shows the size as a plain number.
    EXPECT_EQ(nsText(r.state), QString::number(c.ns));
}

FleischInput withFactors(FleischInput in, int fd, int ft, int fr)
{
    in.fd = fd;
    in.ft = ft;
    in.fr = fr;
    return in;
}

// Size index 0 multiplies by 20 and 30, index 1 by 15 and 35, index 2 by 10 and 40. The daily
// amount is divided by d, with d = 0 counting as five, and the hours t enter as t × 3600.
// Slaughter index 0 gives 200 l per size unit; 1 and unanswered give 100 l. Qs is stored before
// the three factors, and V stores the production figure when no waste water is given.
INSTANTIATE_TEST_SUITE_P(
    Fleisch, MeatPage,
    testing::Values(MeatCase{"NothingWithSlaughter", meat(0, 0, 0, 1, 0, 0), 0, 0, 2, 400},
                    MeatCase{"NothingWithoutSlaughter", meat(0, 0, 0, 1, 0, 1), 0, 0, 2, 200},
                    MeatCase{"SlaughterUnanswered_CountsAsNo", meat(0, 0, 0, 1, 0, -1), 0, 0, 2, 200},
                    // (1000 / 5) * 20 * 30 / 3600
                    MeatCase{"NoSlaughterDays_DividesByFive", meat(1000, 0, 0, 1, 0, 1), 1000, 33.333333333,
                             40, 4000},
                    // (1000 / 2) * 15 * 35 / 3600
                    MeatCase{"MediumTwoDays", meat(1000, 0, 1, 1, 2, 1), 1000, 72.916666667, 80, 8000},
                    // V = 0 takes Mp: (360 / 3) * 10 * 40 / (2 * 3600), then x 1.5 * 1.3 * 1.5 = 19.5
                    MeatCase{"NoWasteWater_TakesProduction", withFactors(meat(0, 360, 2, 2, 3, 0), 1, 1, 2),
                             360, 6.666666667, 20, 4000}),
    [](const auto &info) { return std::string(info.param.name); });

struct ValidationCase {
    const char *name;
    FleischInput input;
    SizingErrorCode code;
    const char *message;
};

class MeatValidation : public testing::TestWithParam<ValidationCase> {};

TEST_P(MeatValidation, MissingInput_FirstCheckReports_StateUnchanged)
{
    // Starts from the marked state, so expectUnchanged shows the refusal wrote nothing.
    const SizingResult r = berechneFleisch(GetParam().input, markedState());
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error->code, GetParam().code);
    EXPECT_EQ(r.error->message, QString::fromUtf8(GetParam().message));
    expectUnchanged(r);
}

FleischInput meatWithout(void (*clear)(FleischInput &))
{
    // A complete input: 100 l of waste water, no slaughter. Each case clears from here, and the
    // function pointer takes the table's capture-free lambdas.
    FleischInput in = meat(100, 0, 0, 1, 0, 1);
    clear(in);
    return in;
}

// Together the cases fix the check order: production, then waste water, size, density, temperature
// and cleaning agent. An empty input therefore reports production first.
INSTANTIATE_TEST_SUITE_P(
    Fleisch, MeatValidation,
    testing::Values(
        ValidationCase{"AllMissing_ProductionFirst", FleischInput{}, SizingErrorCode::SchmutzwasserMpFehlt,
                       "Schmutzwasser Eingabe erforderlich !"},
        ValidationCase{"WasteWater", meatWithout([](FleischInput &i) { i.V.reset(); }),
                       SizingErrorCode::SchmutzwasserVFehlt, "Schmutzwasser Eingabe vergessen !"},
        ValidationCase{"Size", meatWithout([](FleischInput &i) {
                           // Density is cleared too, so the size message must come first.
                           i.betriebsgroesse = -1;
                           i.fd = -1;
                       }),
                       SizingErrorCode::BetriebsgroesseFehlt, "Betriebsgröße Eingabe erforderlich"},
        ValidationCase{"Density", meatWithout([](FleischInput &i) {
                           // Cleaning agent is cleared too, so the density message must come
                           // first.
                           i.fd = -1;
                           i.fr = -1;
                       }),
                       SizingErrorCode::DichtefaktorFehlt, "Dichtefaktor Eingabe erforderlich"},
        ValidationCase{"Temperature", meatWithout([](FleischInput &i) {
                           // Cleaning agent is cleared too, so the temperature message must come
                           // first.
                           i.ft = -1;
                           i.fr = -1;
                       }),
                       SizingErrorCode::TemperaturFehlt, "Temperatur Eingabe erforderich!"},
        ValidationCase{"CleaningAgent", meatWithout([](FleischInput &i) { i.fr = -1; }),
                       SizingErrorCode::ReinigungsmittelFehlt, "Reiigungsmittel Eingabe erforderlich!"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MeatPage, SizeBeyondLargestRow_ReportsAndLeavesNoSize)
{
    // GIVEN a previous result of NS 7
    // WHEN the flow gives x = (100000 / 5) * 20 * 30 / 3600 = 3333
    const SizingResult r = berechneFleisch(meat(100000, 0, 0, 1, 0, 1), markedState());
    // THEN the error says so and no old size survives
    ASSERT_FALSE(r.ok());
    // Unlike a missing input, this refusal writes the state. Size and volume become zero so the
    // old NS 7 cannot survive, and x keeps the computed 3333,3.
    EXPECT_EQ(r.error->code, SizingErrorCode::NenngroesseZuGross);
    EXPECT_EQ(r.error->message,
              QStringLiteral("Die berechnete Nenngröße ist größer als die größte lieferbare "
                             "Nenngröße. Bitte prüfen Sie die Eingaben."));
    EXPECT_EQ(r.state.requiredNS, 0);
    EXPECT_EQ(r.state.requiredVolume, 0);
    EXPECT_NEAR(r.state.x, 3333.333, 1e-3);
}

// ---- kitchen page ----

KuechenInput kitchen(int fall, std::optional<double> v, std::optional<double> m, int t)
{
    // V and M are optional. A present V of 0.0 makes the calculation take the meals, as the hotel
    // case shows.
    KuechenInput in;
    in.anwendungsfall = fall;
    in.V = v;
    in.M = m;
    in.t = t;
    in.fd = in.ft = in.fr = 0;
    return in;
}

struct KitchenCase {
    const char *name;
    KuechenInput input;
    double V;
    double Qs;
    int ns;
    int volume;
};

class KitchenPage : public testing::TestWithParam<KitchenCase> {};

TEST_P(KitchenPage, Calculate_GivesFlowSizeAndVolume)
{
    const KitchenCase &c = GetParam();
    const SizingResult r = berechneKueche(c.input, inspection::SizingState{});
    ASSERT_TRUE(r.ok()) << r.error->message.toStdString();
    EXPECT_DOUBLE_EQ(r.state.V, c.V);
    EXPECT_NEAR(r.state.Qs, c.Qs, 1e-9);
    EXPECT_EQ(r.state.requiredNS, c.ns);
    EXPECT_EQ(r.state.requiredVolume, c.volume);
    // volumenText appends " Liter" to the volume.
    EXPECT_EQ(volumenText(r.state), QString::number(c.volume) + QStringLiteral(" Liter"));
}

KuechenInput densityHeavy(KuechenInput in)
{
    in.fd = 1;
    return in;
}

// A flow exactly on a size goes one size up: 2,0 gives 4 and 10,0 gives 15. Qs is stored before
// the factors, so the heavy-fat case keeps Qs 20 while 20 × 1,5 = 30 decides NS 40. When V and
// meals are both given, V is used: 500 × 13 / (5 × 3600) ≈ 0,072 gives NS 2.
INSTANTIATE_TEST_SUITE_P(
    Kueche, KitchenPage,
    testing::Values(
        // 100 meals x 100 l, 10 h: 10000 * 5 / 36000
        KitchenCase{"HotelHundredMeals", kitchen(5, 0.0, 100.0, 10), 10000, 1.388888889, 2, 200},
        // 360 * 20 / 3600 = 2.00 exactly
        KitchenCase{"ExactlyTwo_GivesFour", kitchen(0, 360.0, 0.0, 1), 360, 2.0, 4, 400},
        KitchenCase{"ExactlyTen_GivesFifteen", kitchen(0, 1800.0, 0.0, 1), 1800, 10.0, 15, 1500},
        // 3600 * 20 / 3600 = 20, x 1.5 = 30.00
        KitchenCase{"HeavyFatExactlyThirty", densityHeavy(kitchen(0, 3600.0, 0.0, 1)), 3600, 20.0, 40, 4000},
        KitchenCase{"WasteWaterWinsOverMeals", kitchen(6, 500.0, 40.0, 5), 500, 500.0 * 13 / 18000, 2, 200}),
    [](const auto &info) { return std::string(info.param.name); });

struct KitchenValidationCase {
    const char *name;
    KuechenInput input;
    SizingErrorCode code;
    const char *message;
};

class KitchenValidation : public testing::TestWithParam<KitchenValidationCase> {};

TEST_P(KitchenValidation, MissingInput_FirstCheckReports_StateUnchanged)
{
    const SizingResult r = berechneKueche(GetParam().input, markedState());
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error->code, GetParam().code);
    EXPECT_EQ(r.error->message, QString::fromUtf8(GetParam().message));
    expectUnchanged(r);
}

KuechenInput kitchenWithout(void (*clear)(KuechenInput &))
{
    // A complete input: hotel kitchen, 10 meals, one hour.
    KuechenInput in = kitchen(5, 0.0, 10.0, 1);
    clear(in);
    return in;
}

// An empty meals field and an empty V give the same quantity error, and the quantity is reported
// even with density missing too. Index 11 and the meat-trade index 2 are both refused as kinds.
// Density is checked before temperature.
INSTANTIATE_TEST_SUITE_P(
    Kueche, KitchenValidation,
    testing::Values(
        KitchenValidationCase{"Meals", kitchenWithout([](KuechenInput &i) {
                                  i.M.reset();
                                  i.fd = -1;
                              }),
                              SizingErrorCode::SchmutzwassermengeFehlt,
                              "Bei Schmutzwassermenge eine Eingabe vergessen !"},
        KitchenValidationCase{"WasteWater", kitchenWithout([](KuechenInput &i) { i.V.reset(); }),
                              SizingErrorCode::SchmutzwassermengeFehlt,
                              "Bei Schmutzwassermenge eine Eingabe vergessen !"},
        KitchenValidationCase{"KindNotChosen", kitchenWithout([](KuechenInput &i) { i.anwendungsfall = 11; }),
                              SizingErrorCode::AnwendungsfallFehlt, "Anwendungsfall!"},
        KitchenValidationCase{"MeatTradeHasNoKitchenValues",
                              kitchenWithout([](KuechenInput &i) { i.anwendungsfall = 2; }),
                              SizingErrorCode::AnwendungsfallFehlt, "Anwendungsfall!"},
        KitchenValidationCase{"Density", kitchenWithout([](KuechenInput &i) {
                                  i.fd = -1;
                                  i.ft = -1;
                              }),
                              SizingErrorCode::DichtefaktorFehlt, "Dichtefaktor Eingabe erforderlich"},
        KitchenValidationCase{"Temperature", kitchenWithout([](KuechenInput &i) { i.ft = -1; }),
                              SizingErrorCode::TemperaturFehlt, "Temperatur Eingabe erforderlich!"},
        KitchenValidationCase{"CleaningAgent", kitchenWithout([](KuechenInput &i) { i.fr = -1; }),
                              SizingErrorCode::ReinigungsmittelFehlt,
                              "Reinigungsmittelanwendung Eingabe erforderlich"}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- detailed page ----

SummationInput detailed(std::initializer_list<std::pair<int, int>> lineCounts, int schlachtung)
{
    // Counts are given per 1-based line and stored at line − 1; lines not named keep what
    // SummationInput starts with.
    SummationInput in;
    for (auto [line, count] : lineCounts)
        in.anzahl[std::size_t(line - 1)] = count;
    in.fd = in.ft = in.fr = 0;
    in.schlachtung = schlachtung;
    return in;
}

TEST(DetailedPage, SixSinksAndTwoDishwashers_SumTheirContributions)
{
    // GIVEN six sinks with trap 40 mm and two dishwashers, with slaughter
    const SizingResult r = berechneSummation(detailed({{5, 6}, {9, 2}}, 0), inspection::SizingState{});
    ASSERT_TRUE(r.ok());
    // THEN 6 x 0.8 x 0.20 and 2 x 2.0 x 0.45, every other line 0
    EXPECT_DOUBLE_EQ(r.state.beitraege[4], 0.96);
    EXPECT_DOUBLE_EQ(r.state.beitraege[8], 1.8);
    EXPECT_DOUBLE_EQ(r.state.Qs, 0.96 + 1.8);
    // 0,96 + 1,8 = 2,76 lies above 2, so NS 4; slaughter index 0 gives 200 l per unit, 800 l.
    EXPECT_EQ(r.state.requiredNS, 4);
    EXPECT_EQ(r.state.requiredVolume, 800);
}

TEST(DetailedPage, EveryLineOnce_UsesEachOutflow)
{
    SummationInput in = detailed({}, 1);
    // Every line counts one device, and density is at its second choice.
    in.anzahl.fill(1);
    in.fd = 1;
    const SizingResult r = berechneSummation(in, inspection::SizingState{});
    ASSERT_TRUE(r.ok());
    // q without the dishwasher 25.6 at 0.45, the dishwasher 2.0 at 0.6: 12.72; x 1.5 = 19.08
    EXPECT_NEAR(r.state.Qs, 12.72, 1e-9);
    // 12,72 × 1,5 = 19,08 gives NS 20; without slaughter, 100 l per unit makes 2000 l.
    EXPECT_EQ(r.state.requiredNS, 20);
    EXPECT_EQ(r.state.requiredVolume, 2000);
}

struct DetailedValidationCase {
    const char *name;
    SummationInput input;
    SizingErrorCode code;
    const char *message;
    // The 1-based line the error refers to, or 0 when it concerns no line.
    int zeile;
};

class DetailedValidation : public testing::TestWithParam<DetailedValidationCase> {};

TEST_P(DetailedValidation, InvalidInput_FirstCheckReports_StateUnchanged)
{
    const SizingResult r = berechneSummation(GetParam().input, markedState());
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error->code, GetParam().code);
    EXPECT_EQ(r.error->message, QString::fromUtf8(GetParam().message));
    EXPECT_EQ(r.error->zeile, GetParam().zeile);
    expectUnchanged(r);
}

SummationInput detailedWithout(void (*clear)(SummationInput &))
{
    SummationInput in = detailed({{1, 3}}, 1);
    clear(in);
    return in;
}

INSTANTIATE_TEST_SUITE_P(
    Summation, DetailedValidation,
    testing::Values(
        DetailedValidationCase{
            "CountAboveHundred", detailedWithout([](SummationInput &i) {
                i.anzahl[11] = 101;
                i.fd = -1;
            }),
            SizingErrorCode::AnzahlAusserhalb,
            "Die Anzahl für „Hochdruck-/Dampfstrahlreinigungsgerät“ muss zwischen 0 und 100 "
            "liegen.",
            12},
        DetailedValidationCase{"NegativeCount", detailedWithout([](SummationInput &i) { i.anzahl[0] = -1; }),
                               SizingErrorCode::AnzahlAusserhalb,
                               "Die Anzahl für „Kochkessel Auslauf 25 mm“ muss zwischen 0 und 100 liegen.",
                               1},
        DetailedValidationCase{"Density", detailedWithout([](SummationInput &i) {
                                   i.fd = -1;
                                   i.schlachtung = -1;
                               }),
                               SizingErrorCode::DichtefaktorFehlt,
                               "Bitte ergänzen Sie die Eingabe für den Dichtefaktor", 0},
        DetailedValidationCase{"Temperature", detailedWithout([](SummationInput &i) {
                                   i.ft = -1;
                                   i.fr = -1;
                               }),
                               SizingErrorCode::TemperaturFehlt,
                               "Bitte ergänzen Sie die Eingabe für die Zulauftemperatur", 0},
        DetailedValidationCase{"CleaningAgent", detailedWithout([](SummationInput &i) { i.fr = -1; }),
                               SizingErrorCode::ReinigungsmittelFehlt,
                               "Bitte ergänzen Sie die Eingabe für den Erschwernissfaktor", 0},
        DetailedValidationCase{"Slaughter", detailedWithout([](SummationInput &i) { i.schlachtung = -1; }),
                               SizingErrorCode::SchlachtungFehlt,
                               "Bitte ergänzen Sie die Eingabe zur Schlachtung", 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SizingState, EachPageKeepsTheOtherPagesValues)
{
    // GIVEN a detailed calculation
    const SizingResult detailedResult = berechneSummation(detailed({{9, 2}}, 1), inspection::SizingState{});
    // WHEN the kitchen page calculates afterwards
    const SizingResult r = berechneKueche(kitchen(5, 0.0, 100.0, 10), detailedResult.state);
    // THEN the contributions stay for the data sheet and the kitchen values are set
    EXPECT_DOUBLE_EQ(r.state.beitraege[8], 1.8);
    EXPECT_DOUBLE_EQ(r.state.M, 100);
    EXPECT_DOUBLE_EQ(r.state.literProEssen, 100);
    EXPECT_DOUBLE_EQ(r.state.t, 10);
}

// ---- comparison with the installed system ----

struct VerdictCase {
    const char *name;
    int installedNS;
    int installedVolume;
    bool nsOk;
    bool volumeOk;
};

class Verdict : public testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, RequiredAgainstInstalled)
{
    // Only the required values take part; the rest of the state stays default.
    inspection::SizingState s;
    s.requiredNS = 15;
    s.requiredVolume = 1500;
    const SizingVerdict v = bewerteBemessung(s, GetParam().installedNS, GetParam().installedVolume);
    EXPECT_EQ(v.nsAusreichend, GetParam().nsOk);
    EXPECT_EQ(v.schlammfangAusreichend, GetParam().volumeOk);
    EXPECT_EQ(v.label18, GetParam().nsOk ? QStringLiteral("Abscheideranlagen NS ist ausreichend")
                                         : QStringLiteral("Abscheideranlagen NS nicht ausreichend"));
    EXPECT_EQ(v.label19, QStringLiteral("Errechnete Nenngröße: NS 15"));
}

// A requirement counts as met when the installed value is at least as large. Size and trap volume
// are judged separately, and label19 always names the computed NS.
INSTANTIATE_TEST_SUITE_P(Bewertung, Verdict,
                         testing::Values(VerdictCase{"EqualIsEnough", 15, 1500, true, true},
                                         VerdictCase{"NothingConfirmed", 0, 0, false, false},
                                         VerdictCase{"LargerSeparatorSmallerTrap", 20, 1499, true, false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace calc
