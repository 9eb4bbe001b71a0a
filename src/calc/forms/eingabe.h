#pragma once

#include "core/controls.h"

#include <QChar>
#include <QString>

#include <optional>

// Reading the numeric fields of the calculation windows. A text that is not a number
// raises core::ConversionError with a message naming the field, so the handler stops
// before anything is computed and the earlier results stay.
namespace calc::eingabe {

// Whole numbers (quantities, counts); empty gives nullopt.
std::optional<int> ganzzahl(const core::TextField &field, const QString &caption);
// Decimal numbers with the German comma; empty gives nullopt.
std::optional<double> dezimalzahl(const core::TextField &field, const QString &caption);

// Key filters the views apply to every typed character: quantity fields take digits only,
// dimension fields digits, "," and "."; backspace always passes.
bool ziffernTaste(QChar key);
bool massTaste(QChar key);
// The filter applied to a whole text, for pasted input.
bool nurZiffern(const QString &text);
bool nurMasszeichen(const QString &text);

} // namespace calc::eingabe
