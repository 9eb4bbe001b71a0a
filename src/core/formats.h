#pragma once

#include <QDate>
#include <QString>

#include <optional>
#include <stdexcept>

// The program's fixed German formats, independent of the host locale: dates
// "dd.MM.yyyy", decimal ",", thousands ".". Every number or date that goes to a
// file, a label or a document passes through here.
namespace core {

// Raised when text is not a number; the user action that started the handler
// catches it and shows what() as the German message box.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

inline constexpr char16_t DecimalSeparator = u',';
inline constexpr char16_t ThousandsSeparator = u'.';

QString formatDate(const QDate &date);                 // "dd.MM.yyyy"
std::optional<QDate> parseDate(const QString &text);   // strict "dd.MM.yyyy"
QDate addMonthsClipped(const QDate &date, int months); // day clipped to the month's end

// Fixed notation with exactly `digits` decimals after rounding to `precision`
// significant digits; exponent notation when more than `precision` digits stand
// before the separator. fixed(2,2) of 12.6 is "13,00"; fixed(5,3) of 1.5 is "1,500".
QString fixed(double value, int precision, int digits);

// Shortest general notation with up to 15 significant digits, no trailing zeros:
// 1 -> "1", 1.3 -> "1,3", 1500 -> "1500".
QString general(double value, int precision = 15);

// Strict conversions; they throw ConversionError with the German message.
int toInt(const QString &text);
double toDouble(const QString &text);
std::optional<int> tryToInt(const QString &text);
std::optional<double> tryToDouble(const QString &text);

} // namespace core
