/*
 * Tests berechneBautechnik, which computes volumes, depth and areas of a tank and its parts
 * (cover, neck, cone, plate, top section) from a ConstructionInput. It takes the previous
 * ConstructionRecord for the cases that keep earlier values, and returns a record, solution lines
 * and an optional error. The tests also cover componentCode, resultLabels, bauteilLabels and
 * dimensionText. Many expected values use pi as 3.14159, give volumes in litres (cubic metres
 * times 1000), and compare the full solution path against fixture files.
 */
#include "calc/construction.h"
#include "golden.h"

#include <QFile>

#include <gtest/gtest.h>

namespace calc {
namespace {

// Round part: the second flag stays false, unlike in rechteckig. Diameter and height fill the
// first two dimensions, and the third stays 0.
BauteilInput rund(double d, double h)
{
    return BauteilInput{true, false, d, h, 0};
}

BauteilInput rechteckig(double l, double b, double h)
{
    return BauteilInput{true, true, l, b, h};
}

// The round tank of d = 2, h = 3 with outlet 1.5 and inlet 1.2 (DN 150).
ConstructionInput roundTank()
{
    ConstructionInput in;
    in.monolith = rund(2, 3);
    in.auslaufH = 1.5;
    in.einlaufH = 1.2;
    // The nominal width is taken as 0.15 m in the wetted-zone limit below.
    in.einlaufDN = 150;
    return in;
}

// With r = 1, the operating volume is 3.14159 * 1.5 * 1000 = 4712.4 l and the total is 9424.8 l,
// labelled as whole litres.
TEST(Construction, RoundTankOnly_GivesVolumesDepthAndWettedArea)
{
    const ConstructionResult r = berechneBautechnik(roundTank(), inspection::ConstructionRecord{});
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.record.betriebsVolumen, 3.14159 * 1.5 * 1000, 1e-9);
    EXPECT_NEAR(r.record.gesamtVolumen, 3.14159 * 3 * 1000, 1e-9);
    EXPECT_DOUBLE_EQ(r.record.gesamtTiefe, 3.0);
    // The wetted wall stops at 3 - (1.2 + 0.15 + 0.1) = 1.55 m. 2 * 3.14159 * 1.55 = 9.74 is the
    // value QMGesamt shows as "9,74 m²".
    EXPECT_NEAR(r.record.benetzteFlaeche, 2 * 1 * 3.14159 * (3 - (1.2 + 0.15 + 0.1)), 1e-12);
    // The inner surface is the wall plus one circle of area pi * r².
    EXPECT_NEAR(r.record.innenflaecheMonolith, 2 * 3.14159 * 3 + 3.14159, 1e-12);
    EXPECT_DOUBLE_EQ(r.record.aufbautenWandflaeche, 0.0);

    const ConstructionLabels labels = resultLabels(r.record);
    EXPECT_EQ(labels.MGesamt, QStringLiteral("3,00 Meter"));
    EXPECT_EQ(labels.LGesamt, QStringLiteral("9425 Liter"));
    EXPECT_EQ(labels.MBetrieb, QStringLiteral("1,50 Meter"));
    EXPECT_EQ(labels.LBetrieb, QStringLiteral("4712 Liter"));
    EXPECT_EQ(labels.QMGesamt, QStringLiteral("9,74 m²"));
}

TEST(Construction, InletHeightZero_TankHasNoWettedOrInnerSurface)
{
    ConstructionInput in = roundTank();
    in.einlaufH = 0;
    const ConstructionResult r =
        berechneBautechnik(in, berechneBautechnik(roundTank(), inspection::ConstructionRecord{}).record);
    EXPECT_DOUBLE_EQ(r.record.monolith.wettedWallArea, 0.0);
    EXPECT_DOUBLE_EQ(r.record.innenflaecheMonolith, 0.0);
    EXPECT_DOUBLE_EQ(r.record.benetzteFlaeche, 0.0);
    // Only the volume line remains, with 3.14159 * 3 * 1000 shown with two decimals.
    EXPECT_EQ(r.lines,
              QStringList{QStringLiteral("Monolith Volumen  /  V = pi * r² * h * 1000  =  9424,77")});
}

TEST(Construction, InletAboveTheWettedZone_LeavesNoWettedWallRatherThanANegativeOne)
{
    for (const bool rechteck : {false, true}) {
        ConstructionInput in = roundTank();
        in.monolith = rechteck ? rechteckig(2, 1, 3) : rund(2, 3);
        // 2.9 + 0.15 + 0.1 = 3.15 exceeds the 3 m height, so without a floor at zero the wetted
        // height would be -0.15.
        in.einlaufH = 2.9; // 2.9 + 0.15 + 0.1 lies above the tank's 3 m
        const ConstructionResult r = berechneBautechnik(in, inspection::ConstructionRecord{});
        EXPECT_DOUBLE_EQ(r.record.monolith.wettedWallArea, 0.0) << rechteck;
        EXPECT_DOUBLE_EQ(r.record.benetzteFlaeche, 0.0) << rechteck;
        EXPECT_GT(r.record.innenflaecheMonolith, 0.0) << rechteck;
    }
}

TEST(Construction, TwoOpenings_CountShaftPartsTwice_TopSectionAndTankOnce)
{
    // GIVEN a round shaft cover of d = 0.6, h = 0.2 and a top section on the round tank
    ConstructionInput in = roundTank();
    in.deckel = rund(0.6, 0.2);
    in.aufsatz = rund(1.0, 0.5);
    const inspection::ConstructionRecord one =
        berechneBautechnik(in, inspection::ConstructionRecord{}).record;
    // WHEN there are two openings
    in.anzahl = 2;
    const inspection::ConstructionRecord two =
        berechneBautechnik(in, inspection::ConstructionRecord{}).record;
    // THEN the cover's 56.5 l and 0.377 m² count once more, the depth does not change
    EXPECT_NEAR(two.deckel.volume, 56.54862, 1e-9);
    EXPECT_NEAR(two.deckel.wallArea, 0.3769908, 1e-9);
    EXPECT_NEAR(two.gesamtVolumen - one.gesamtVolumen, two.deckel.volume, 1e-9);
    EXPECT_NEAR(two.benetzteFlaeche - one.benetzteFlaeche, two.deckel.wallArea, 1e-12);
    // The shaft cover counts once per opening and the top section once, so two openings give twice
    // the cover wall plus one top-section wall.
    EXPECT_NEAR(two.aufbautenWandflaeche, 2 * two.deckel.wallArea + two.aufsatz.wallArea, 1e-12);
    EXPECT_DOUBLE_EQ(two.gesamtTiefe, one.gesamtTiefe);
    // Depth adds each height once: cover 0.2, top section 0.5 and tank 3, whatever the number of
    // openings.
    EXPECT_DOUBLE_EQ(two.gesamtTiefe, 0.2 + 0.5 + 3);
    EXPECT_EQ(two.code, QStringLiteral("00010000020"));
}

TEST(Construction, UncheckingPart_ZeroesItsContributionsAtOnce)
{
    ConstructionInput in = roundTank();
    in.hals = rund(0.6, 0.4);
    in.platte = rund(0.6, 0.15);
    const inspection::ConstructionRecord before =
        berechneBautechnik(in, inspection::ConstructionRecord{}).record;
    ASSERT_GT(before.hals.volume, 0.0);

    in.hals.vorhanden = false;
    in.platte.vorhanden = false;
    // before still holds the neck's values, so the zeros show that unchecking clears a part even
    // when a previous record is passed in.
    const ConstructionResult after = berechneBautechnik(in, before);
    EXPECT_DOUBLE_EQ(after.record.hals.volume, 0.0);
    EXPECT_DOUBLE_EQ(after.record.hals.height, 0.0);
    EXPECT_DOUBLE_EQ(after.record.platte.totalArea, 0.0);
    EXPECT_DOUBLE_EQ(after.record.gesamtVolumen,
                     berechneBautechnik(roundTank(), inspection::ConstructionRecord{}).record.gesamtVolumen);
    EXPECT_EQ(after.lines.size(), 2); // the tank's two lines only
}

TEST(Construction, RectangularPlateOnRectangularTank)
{
    ConstructionInput in;
    in.platte = rechteckig(0.8, 0.6, 0.2);
    in.monolith = rechteckig(3, 2, 2.5);
    in.einlaufH = 1.0;
    in.einlaufDN = 100;
    in.auslaufH = 0.9;
    const inspection::ConstructionRecord r = berechneBautechnik(in, inspection::ConstructionRecord{}).record;
    // Plate volume 0.8 * 0.6 * 0.2 * 1000 = 96 l. Its wall is the perimeter 2 * (0.8 + 0.6) times
    // 0.2, which is 0.56 m².
    EXPECT_NEAR(r.platte.volume, 96, 1e-9);
    EXPECT_NEAR(r.platte.wallArea, 0.56, 1e-12);
    // The plate's area is the tank top of 6 m² minus the 0.48 m² opening plus its own wall.
    EXPECT_NEAR(r.platte.totalArea, 3 * 2 - 0.8 * 0.6 + 0.56, 1e-12);
    // The wetted height is 2.5 - (1.0 + 0.1 + 0.1) = 1.3 m on all four walls.
    EXPECT_NEAR(r.monolith.wettedWallArea, 2 * 3 * 1.3 + 2 * 2 * 1.3, 1e-12);
    // 37 = the walls 2 * (3 + 2) * 2.5 = 25, plus floor 6, plus top 6.
    EXPECT_NEAR(r.monolith.totalInnerSurface, 37, 1e-12);
    // Operating volume 3 * 2 * 0.9 * 1000 = 5400 l. The total adds the 15000 l tank to the plate's
    // 96 l.
    EXPECT_NEAR(r.betriebsVolumen, 5400, 1e-9);
    EXPECT_NEAR(r.gesamtVolumen, 96 + 15000, 1e-9);
    EXPECT_NEAR(r.gesamtTiefe, 2.7, 1e-12);
}

// third is the slant length for a full cone and the build height for a half cone. H, volume and
// wallArea are the expected results.
struct ConeCase {
    const char *name;
    bool halb;
    double third;
    double H;
    double volume;
    double wallArea;
};

class Cone : public testing::TestWithParam<ConeCase> {};

// Diameters 0.6 and 1.0 give radii 0.3 and 0.5. With slant 0.5, H = sqrt(0.25 - 0.2²) = sqrt(0.21)
// = 0.458 and the volume is pi * H / 3 * 0.49 * 1000. The half cone's wall is pi * 0.8 * 0.4.
TEST_P(Cone, HeightVolumeAndWall)
{
    ConstructionInput in = roundTank();
    in.konus = BauteilInput{true, false, 0.6, 1.0, GetParam().third};
    in.halberKonus = GetParam().halb;
    const ConstructionResult r = berechneBautechnik(in, inspection::ConstructionRecord{});
    ASSERT_TRUE(r.ok());
    EXPECT_NEAR(r.record.konus.H, GetParam().H, 1e-12);
    EXPECT_NEAR(r.record.konus.volume, GetParam().volume, 1e-9);
    EXPECT_NEAR(r.record.konus.wallArea, GetParam().wallArea, 1e-12);
    // The cone's height adds to the tank's 3 m depth.
    EXPECT_NEAR(r.record.gesamtTiefe, 3 + GetParam().H, 1e-12);
}

// Volume and the half cone's wall with the exact pi, the full cone's wall with 3.14159.
INSTANTIATE_TEST_SUITE_P(Konus, Cone,
                         testing::Values(ConeCase{"SlantGivesHeight", false, 0.5, 0.458257569495584,
                                                  235.14424025060933, 0.5 * 3.14159 * 0.8},
                                         ConeCase{"HalfConeTakesHeight", true, 0.4, 0.4, 205.25072003453312,
                                                  1.0053096491487339}),
                         [](const auto &info) { return std::string(info.param.name); });

// The radii differ by 0.5 - 0.3 = 0.2, so a slant of 0.1 cannot form a cone.
TEST(Cone, SlantShorterThanRadiusDifference_ReportsAndChangesNothing)
{
    // GIVEN a finished calculation
    const inspection::ConstructionRecord previous =
        berechneBautechnik(roundTank(), inspection::ConstructionRecord{}).record;
    // WHEN the slant 0.1 is shorter than r2 - r1 = 0.2
    ConstructionInput in = roundTank();
    in.deckel = rund(0.6, 0.2);
    in.konus = BauteilInput{true, false, 0.6, 1.0, 0.1};
    const ConstructionResult r = berechneBautechnik(in, previous);
    // THEN a message and the previous record without any lines
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.error->code, ConstructionErrorCode::KonusSchraegeZuKurz);
    EXPECT_EQ(r.error->message,
              QStringLiteral("Die Länge der Schräge des Konus ist kürzer als der Unterschied der "
                             "Radien oben und unten. Bitte prüfen Sie die Eingaben."));
    EXPECT_EQ(r.record.code, previous.code);
    // The cover set in this input is not applied, so its volume stays at the previous record's 0.
    EXPECT_DOUBLE_EQ(r.record.deckel.volume, 0.0);
    EXPECT_DOUBLE_EQ(r.record.gesamtVolumen, previous.gesamtVolumen);
    EXPECT_TRUE(r.lines.isEmpty());
}

TEST(Cone, HalfConeIgnoresSlantCheck)
{
    // For a half cone the third value is the height, so a short value is accepted.
    ConstructionInput in = roundTank();
    in.konus = BauteilInput{true, false, 0.6, 1.0, 0.1};
    in.halberKonus = true;
    EXPECT_TRUE(berechneBautechnik(in, inspection::ConstructionRecord{}).ok());
}

TEST(Cone, DimensionNotPositive_KeepsPreviousHeightVolumeAndWall)
{
    ConstructionInput in = roundTank();
    in.konus = BauteilInput{true, false, 0.6, 1.0, 0.5};
    const inspection::ConstructionRecord before =
        berechneBautechnik(in, inspection::ConstructionRecord{}).record;

    // With the first dimension at 0, the recorded d1 follows the input, while H, volume and total
    // volume are kept from before.
    in.konus.edit1 = 0;
    const ConstructionResult r = berechneBautechnik(in, before);
    ASSERT_TRUE(r.ok());
    EXPECT_DOUBLE_EQ(r.record.konus.d1, 0.0);
    EXPECT_DOUBLE_EQ(r.record.konus.H, before.konus.H);
    EXPECT_DOUBLE_EQ(r.record.konus.volume, before.konus.volume);
    EXPECT_DOUBLE_EQ(r.record.gesamtVolumen, before.gesamtVolumen);
}

struct CodeCase {
    const char *name;
    ConstructionInput input;
    const char *code;
};

class ComponentCode : public testing::TestWithParam<CodeCase> {};

// componentCode and the record's code must agree for the same input.
TEST_P(ComponentCode, FromCheckBoxesOpeningsAndHalfCone)
{
    EXPECT_EQ(componentCode(GetParam().input), QLatin1String(GetParam().code));
    EXPECT_EQ(berechneBautechnik(GetParam().input, inspection::ConstructionRecord{}).record.code,
              QLatin1String(GetParam().code));
}

// The setters are captureless lambdas, which convert to this function pointer.
ConstructionInput codeInput(void (*set)(ConstructionInput &))
{
    ConstructionInput in;
    set(in);
    return in;
}

// As the case names show, the cover's presence does not change the code, while part shapes,
// openings and the half cone do.
INSTANTIATE_TEST_SUITE_P(
    Kennung, ComponentCode,
    testing::Values(CodeCase{"NothingChecked", ConstructionInput{}, "00000000010"},
                    CodeCase{"ShaftCoverPresenceIsNotCoded",
                             codeInput([](ConstructionInput &i) { i.deckel.vorhanden = true; }),
                             "00000000010"},
                    CodeCase{"NeckAndPlate", codeInput([](ConstructionInput &i) {
                                 i.hals.vorhanden = i.platte.vorhanden = true;
                             }),
                             "10100000010"},
                    CodeCase{"AllRectangularOneOpening", codeInput([](ConstructionInput &i) {
                                 i.hals.vorhanden = i.platte.vorhanden = true;
                                 i.deckel.rechteck = i.hals.rechteck = i.platte.rechteck =
                                     i.monolith.rechteck = true;
                             }),
                             "10101110110"},
                    CodeCase{"TopSectionRectangularThreeOpenings", codeInput([](ConstructionInput &i) {
                                 i.aufsatz.vorhanden = i.aufsatz.rechteck = true;
                                 i.anzahl = 3;
                             }),
                             "00010001030"},
                    CodeCase{"HalfConeWithNeckAndPlate", codeInput([](ConstructionInput &i) {
                                 i.hals.vorhanden = i.konus.vorhanden = i.platte.vorhanden = true;
                                 i.halberKonus = true;
                             }),
                             "11100000011"}),
    [](const auto &info) { return std::string(info.param.name); });

// ---- solution path against golden files ----

struct GoldenCase {
    const char *name;
    ConstructionInput input;
};

// Every part is present, there are two openings and the cone is full with slant 0.5, so the
// full-cone line path is covered.
ConstructionInput allRound()
{
    ConstructionInput in = roundTank();
    in.deckel = rund(0.6, 0.2);
    in.hals = rechteckig(0.8, 0.6, 0.3);
    in.konus = BauteilInput{true, false, 0.6, 1.0, 0.5};
    in.platte = rund(0.6, 0.15);
    in.aufsatz = rund(1.0, 0.5);
    in.anzahl = 2;
    return in;
}

// Every part is present on a rectangular tank with a half cone, covering the other branches of the
// line output.
ConstructionInput allRectangular()
{
    ConstructionInput in;
    in.deckel = rechteckig(0.8, 0.6, 0.3);
    in.hals = rund(0.6, 0.4);
    in.konus = BauteilInput{true, false, 0.6, 1.0, 0.4};
    in.halberKonus = true;
    in.platte = rechteckig(0.8, 0.6, 0.2);
    in.aufsatz = rechteckig(1.2, 1.0, 0.5);
    in.monolith = rechteckig(3, 2, 2.5);
    in.einlaufH = 1.0;
    in.einlaufDN = 100;
    in.auslaufH = 0.9;
    return in;
}

class SolutionPathGolden : public testing::TestWithParam<GoldenCase> {};

TEST_P(SolutionPathGolden, FullCalculation_MatchesFixture)
{
    const ConstructionResult r = berechneBautechnik(GetParam().input, inspection::ConstructionRecord{});
    ASSERT_TRUE(r.ok());
    // The lines are joined with newlines plus a final newline, so the fixture file must end with
    // one.
    const QString actual = r.lines.join(u'\n') + u'\n';
    expectGolden(QStringLiteral(SEPIRO_FIXTURES_DIR "/calc/%1.txt").arg(QLatin1String(GetParam().name)),
                 actual.toUtf8());
}

INSTANTIATE_TEST_SUITE_P(Loesungsweg, SolutionPathGolden,
                         testing::Values(GoldenCase{"loesungsweg_rund", allRound()},
                                         GoldenCase{"loesungsweg_rechteckig", allRectangular()}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- window texts ----

struct LabelCase {
    const char *name;
    Bauteil bauteil;
    bool rechteck;
    bool halberKonus;
    BauteilLabels labels;
};

class GroupLabels : public testing::TestWithParam<LabelCase> {};

// Only label1, label3, label5 and edit3Visible are compared.
TEST_P(GroupLabels, FollowShape)
{
    const BauteilLabels l = bauteilLabels(GetParam().bauteil, GetParam().rechteck, GetParam().halberKonus);
    EXPECT_EQ(l.label1, GetParam().labels.label1);
    EXPECT_EQ(l.label3, GetParam().labels.label3);
    EXPECT_EQ(l.label5, GetParam().labels.label5);
    EXPECT_EQ(l.edit3Visible, GetParam().labels.edit3Visible);
}

// Round parts hide the third edit and show the height in both label3 and label5. Rectangular parts
// show length and width. For the cone, label5 depends on halberKonus.
INSTANTIATE_TEST_SUITE_P(
    Beschriftung, GroupLabels,
    testing::Values(
        LabelCase{
            "CoverRound", Bauteil::Deckel, false, false, {"Durchmesser(1)", "Höhe(2)", "Höhe(2)", false}},
        LabelCase{"CoverRectangular", Bauteil::Deckel, true, false, {"Länge", "Breite", "Höhe(2)", true}},
        LabelCase{"NeckRound", Bauteil::Hals, false, false, {"Durchmesser(4)", "Höhe(3)", "Höhe(3)", false}},
        LabelCase{"PlateRectangular", Bauteil::Platte, true, false, {"Länge", "Breite", "Höhe(8)", true}},
        LabelCase{"TopSectionRound",
                  Bauteil::Aufsatz,
                  false,
                  false,
                  {"Durchmesser(12)", "Höhe(10)", "Höhe(10)", false}},
        LabelCase{"TankRectangular", Bauteil::Monolith, true, false, {"Länge", "Breite", "Höhe(11)", true}},
        LabelCase{"Cone",
                  Bauteil::Konus,
                  false,
                  false,
                  {"Durchm. oben(5)", "Durchm.unten(7)", "Länge Schräge", true}},
        LabelCase{"HalfCone",
                  Bauteil::Konus,
                  false,
                  true,
                  {"Durchm. oben(5)", "Durchm.unten(7)", "Bauhöhe", true}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DimensionText, ThreeDecimals)
{
    // Always three decimals with a comma, and 12.34567 rounds up to "12,346".
    EXPECT_EQ(dimensionText(1.5), QStringLiteral("1,500"));
    EXPECT_EQ(dimensionText(0), QStringLiteral("0,000"));
    EXPECT_EQ(dimensionText(12.34567), QStringLiteral("12,346"));
}

} // namespace
} // namespace calc
