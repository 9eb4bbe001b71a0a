/*
 * Tests the single-byte code page converter: fixed text against its expected bytes, refusal of a
 * character the page lacks, and a round trip of all 256 byte values.
 */
#include "core/cp1252.h"

#include <gtest/gtest.h>

using namespace core;

TEST(Cp1252, GermanTextBothWays)
{
    const QString text = QStringLiteral("äöüßÄÖÜ€„“–");
    const QByteArray bytes("\xE4\xF6\xFC\xDF\xC4\xD6\xDC\x80\x84\x93\x96");
    ASSERT_EQ(cp1252::encode(text), bytes);
    EXPECT_EQ(cp1252::decode(bytes), text);
}

TEST(Cp1252, RefusesACharacterItCannotHold)
{
    QChar bad;
    EXPECT_FALSE(cp1252::encode(QStringLiteral("Prüfung ✓ ok"), &bad).has_value());
    EXPECT_EQ(bad, QChar(0x2713));
}

TEST(Cp1252, EveryByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all += char(b);
    // Decoding and re-encoding must give back every byte unchanged.
    EXPECT_EQ(cp1252::encode(cp1252::decode(all)), all);
}
