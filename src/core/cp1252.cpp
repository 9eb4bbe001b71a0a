#include "core/cp1252.h"

#include <array>

namespace core::cp1252 {

namespace {

// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined.
constexpr std::array<char16_t, 32> High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::optional<char> encodeChar(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < High.size(); ++i) {
        // An undefined byte was read as the C1 control of its value and goes back unchanged.
        if (High[i] == c || (High[i] == 0 && c == 0x80 + i))
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

} // namespace

QString decode(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        if (u >= 0x80 && u <= 0x9F && High[u - 0x80] != 0)
            out += QChar(High[u - 0x80]);
        else
            out += QChar(u); // undefined bytes map to the C1 control of the same value, as Windows does
    }
    return out;
}

std::optional<QByteArray> encode(const QString &text, QChar *badChar)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar c : text) {
        const auto byte = encodeChar(c.unicode());
        if (!byte) {
            if (badChar)
                *badChar = c;
            return std::nullopt;
        }
        out += *byte;
    }
    return out;
}

} // namespace core::cp1252
