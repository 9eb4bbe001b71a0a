/*
 * Turns the text of a numeric field into an optional int or double, and filters typed or pasted
 * characters. Empty or blank fields yield nullopt. Any other text that does not parse ends in
 * ungueltig, which throws core::ConversionError with a message built from the field's caption and
 * its untrimmed text.
 */
#include "calc/forms/eingabe.h"

#include "core/formats.h"

namespace calc::eingabe {

namespace {

// Whole-number fields always get the hint about digits only; decimal fields get the comma hint
// only when the text contains a point, e.g. "1.5".
[[noreturn]] void ungueltig(const QString &text, const QString &caption, bool ganz)
{
    QString message =
        QStringLiteral("Im Feld „%1“ steht „%2“, das ist keine gültige Zahl.").arg(caption, text);
    if (ganz)
        message += QStringLiteral(" Bitte geben Sie eine ganze Zahl ohne Punkt oder Komma ein.");
    else if (text.contains(u'.'))
        message +=
            QStringLiteral(" Bitte verwenden Sie das Komma als Dezimaltrennzeichen (z.B. 1,5 statt 1.5).");
    throw core::ConversionError(message);
}

} // namespace

std::optional<int> ganzzahl(const core::TextField &field, const QString &caption)
{
    const QString text = field.text().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // A leading sign fails this check, so "-3" is rejected before parsing.
    if (!nurZiffern(text))
        ungueltig(field.text(), caption, true);
    if (auto value = core::tryToInt(text))
        return value;
    ungueltig(field.text(), caption, true);
}

std::optional<double> dezimalzahl(const core::TextField &field, const QString &caption)
{
    const QString text = field.text().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    if (auto value = core::tryToDouble(text))
        return value;
    ungueltig(field.text(), caption, false);
}

bool ziffernTaste(QChar key)
{
    return (key >= u'0' && key <= u'9') || key == u'\b';
}

bool massTaste(QChar key)
{
    return ziffernTaste(key) || key == u',' || key == u'.';
}

// Backspace passes the per-key filter but is refused inside a whole text.
bool nurZiffern(const QString &text)
{
    for (QChar c : text) {
        if (!ziffernTaste(c) || c == u'\b')
            return false;
    }
    return true;
}

bool nurMasszeichen(const QString &text)
{
    for (QChar c : text) {
        if (!massTaste(c) || c == u'\b')
            return false;
    }
    return true;
}

} // namespace calc::eingabe
