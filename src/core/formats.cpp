#include "core/formats.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <cstdio>

namespace core {

ConversionError::ConversionError(const QString &message)
    : std::runtime_error(message.toStdString())
{}

QString formatDate(const QDate &date)
{
    return date.isValid() ? date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

std::optional<QDate> parseDate(const QString &text)
{
    const QStringList parts = text.trimmed().split(u'.');
    // Day and month take one or two digits, the year exactly four: "1.2.2024" passes, "01.02.24"
    // does not, and "31.02.2024" fails the validity check below.
    if (parts.size() != 3 || parts[0].size() > 2 || parts[1].size() > 2 || parts[2].size() != 4)
        return std::nullopt;
    bool okDay = false, okMonth = false, okYear = false;
    const QDate date(parts[2].toInt(&okYear), parts[1].toInt(&okMonth), parts[0].toInt(&okDay));
    if (!okDay || !okMonth || !okYear || !date.isValid())
        return std::nullopt;
    return date;
}

QDate addMonthsClipped(const QDate &date, int months)
{
    return date.addMonths(months); // QDate clips the day to the end of a shorter month
}

namespace {

// Decimal digits of |value| rounded to `precision` significant digits, and the
// position of the decimal point relative to the first digit (as in 0.d1d2... x 10^exp).
struct Digits {
    QString digits;
    int exponent = 0;
    bool negative = false;
    bool zero = true;
};

Digits decompose(double value, int precision)
{
    Digits d;
    // Minus zero counts as not negative, so it never prints a sign.
    d.negative = std::signbit(value) && value != 0.0;
    if (value == 0.0 || !std::isfinite(value))
        return d;
    char buffer[64];
    // With precision 2, 12.6 prints as "1.3e+01": digits "13", exponent 1 + 1 = 2, meaning 0.13 ×
    // 10^2.
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, std::fabs(value));
    const QString text = QString::fromLatin1(buffer); // d.ddddde+XX
    const int e = text.indexOf(u'e');
    d.digits = text.left(e).remove(u'.');
    d.exponent = text.mid(e + 1).toInt() + 1;
    d.zero = false;
    return d;
}

QString exponentNotation(const Digits &d)
{
    QString mantissa = d.digits;
    while (mantissa.size() > 1 && mantissa.endsWith(u'0'))
        mantissa.chop(1);
    QString out = d.negative ? QStringLiteral("-") : QString();
    out += mantissa.left(1);
    if (mantissa.size() > 1)
        out += DecimalSeparator + mantissa.mid(1);
    // The stored exponent is one above the scientific one: digits "13" with exponent 2 give
    // "1,3E1".
    out += u'E' + QString::number(d.exponent - 1);
    return out;
}

} // namespace

QString fixed(double value, int precision, int digits)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    const Digits d = decompose(value, precision);
    // More integer digits than the precision allows: 123.4 with precision 2 gives digits "12",
    // exponent 3, hence "1,2E2".
    if (!d.zero && d.exponent > precision)
        return exponentNotation(d);
    // The value rounded to `precision` significant digits, then to `digits` decimals.
    double rounded = 0.0;
    if (!d.zero)
        rounded = QStringLiteral("0.%1e%2").arg(d.digits).arg(d.exponent).toDouble();
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, rounded);
    QString out = QString::fromLatin1(buffer).replace(u'.', DecimalSeparator);
    // The sign is added only when a nonzero digit remains, so -0.001 with two decimals prints
    // "0,00".
    if (d.negative && out.contains(QRegularExpression(QStringLiteral("[1-9]"))))
        out.prepend(u'-');
    return out;
}

QString general(double value, int precision)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    const Digits d = decompose(value, precision);
    if (d.zero)
        return QStringLiteral("0");
    // 0.0001 (exponent -3) stays fixed as "0,0001"; 0.00001 (exponent -4) becomes "1E-5".
    if (d.exponent > precision || d.exponent < -3)
        return exponentNotation(d);
    QString mantissa = d.digits;
    while (mantissa.endsWith(u'0'))
        mantissa.chop(1);
    QString out;
    if (d.exponent <= 0) {
        out = QStringLiteral("0") + DecimalSeparator + QString(-d.exponent, u'0') + mantissa;
    } else {
        // Pads the integer part with zeros when the digits run out: 1500 keeps only "15", padded
        // to "1500".
        const QString intPart = mantissa.left(d.exponent).leftJustified(d.exponent, u'0');
        const QString fraction = mantissa.mid(d.exponent);
        out = fraction.isEmpty() ? intPart : intPart + DecimalSeparator + fraction;
    }
    return d.negative ? u'-' + out : out;
}

std::optional<int> tryToInt(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<double> tryToDouble(const QString &text)
{
    const QString t = text.trimmed();
    // Only the German decimal comma is a number here; "1.5" is refused, as on the inspectors' systems.
    if (t.isEmpty() || t.contains(u'.') || t.count(DecimalSeparator) > 1)
        return std::nullopt;
    // Anything beyond digits, the comma, signs and exponent letters is refused before Qt's parser
    // sees it.
    for (QChar c : t) {
        if (!(c.isDigit() || c == DecimalSeparator || c == u'-' || c == u'+' || c == u'e' || c == u'E'))
            return std::nullopt;
    }
    bool ok = false;
    const double value = QString(t).replace(DecimalSeparator, u'.').toDouble(&ok);
    // Overflowing input such as "1e999" is refused rather than returned as infinity.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

int toInt(const QString &text)
{
    if (auto v = tryToInt(text))
        return *v;
    // The message quotes the text as given, untrimmed.
    throw ConversionError(QStringLiteral("'%1' ist kein gültiger Integerwert").arg(text));
}

double toDouble(const QString &text)
{
    if (auto v = tryToDouble(text))
        return *v;
    throw ConversionError(QStringLiteral("'%1' ist kein gültiger Gleitkommawert").arg(text));
}

} // namespace core
