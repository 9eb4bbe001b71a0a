/*
 * Table tests for German number and date formats: decimal comma, day.month.year dates, clipped
 * month arithmetic, and conversion errors with German messages.
 */
#include "core/formats.h"

#include <gtest/gtest.h>

using namespace core;

// The value is rounded to precision significant digits, then printed with digits decimals. When
// the rounded value needs more integer digits than precision allows, the expected text switches to
// exponent form. For example, 99.99 at precision 2 rounds to 100, which needs three digits, so the
// row expects 1E2.
struct FixedCase {
    double value;
    int precision;
    int digits;
    const char *expected;
};

class Fixed : public testing::TestWithParam<FixedCase> {};

TEST_P(Fixed, RoundsToSignificantDigitsThenPadsDecimals)
{
    const auto &c = GetParam();
    EXPECT_EQ(fixed(c.value, c.precision, c.digits), QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Table, Fixed,
                         testing::Values(FixedCase{1.8, 2, 2, "1,80"}, FixedCase{12.6, 2, 2, "13,00"},
                                         FixedCase{1.5, 5, 3, "1,500"}, FixedCase{0.0, 5, 2, "0,00"},
                                         FixedCase{3.14159, 5, 2, "3,14"}, FixedCase{1499.6, 6, 0, "1500"},
                                         FixedCase{-2.345, 5, 2, "-2,35"}, FixedCase{123.4, 2, 2, "1,2E2"},
                                         FixedCase{123456.0, 5, 0, "1,2346E5"},
                                         FixedCase{99.99, 2, 2, "1E2"}));

struct GeneralCase {
    double value;
    const char *expected;
};

class General : public testing::TestWithParam<GeneralCase> {};

TEST_P(General, ShortestNotation)
{
    EXPECT_EQ(general(GetParam().value), QString::fromUtf8(GetParam().expected));
}

// The 0.1 + 0.2 row expects 0,3, so general must round away the binary error of the sum rather
// than print all its digits. Very large and very small values use E notation.
INSTANTIATE_TEST_SUITE_P(Table, General,
                         testing::Values(GeneralCase{1, "1"}, GeneralCase{1.3, "1,3"},
                                         GeneralCase{1500, "1500"}, GeneralCase{0.25, "0,25"},
                                         GeneralCase{-7.5, "-7,5"}, GeneralCase{0.1 + 0.2, "0,3"},
                                         GeneralCase{1e20, "1E20"}, GeneralCase{0.00001, "1E-5"},
                                         GeneralCase{0, "0"}));

TEST(Dates, StrictGermanFormat)
{
    EXPECT_EQ(formatDate(QDate(2026, 3, 5)), QStringLiteral("05.03.2026"));
    EXPECT_EQ(parseDate(QStringLiteral("05.03.2026")), QDate(2026, 3, 5));
    EXPECT_FALSE(parseDate(QStringLiteral("2026-03-05")).has_value());
    // A date that does not exist is refused, not rolled over into the next month.
    EXPECT_FALSE(parseDate(QStringLiteral("31.02.2026")).has_value());
    // Sixty months from a leap day lands in a February without one, so the day is clipped to that
    // month's last day.
    EXPECT_EQ(addMonthsClipped(QDate(2024, 2, 29), 60), QDate(2029, 2, 28));
}

TEST(Numbers, GermanDecimalCommaOnly)
{
    EXPECT_DOUBLE_EQ(toDouble(QStringLiteral("1,5")), 1.5);
    EXPECT_EQ(toInt(QStringLiteral(" 42 ")), 42);
    // A dot is never accepted as the decimal separator.
    EXPECT_FALSE(tryToDouble(QStringLiteral("1.5")).has_value());
    EXPECT_FALSE(tryToInt(QStringLiteral("12a")).has_value());
    try {
        toInt(QStringLiteral("abc"));
        // Reached only if toInt returns instead of throwing.
        FAIL();
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'abc' ist kein gültiger Integerwert"));
    }
}
