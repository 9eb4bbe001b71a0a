#pragma once

#include <QColor>
#include <QString>

namespace gui {

// Applies a look: the palette named in the style sheet's leading comment
// ("palette: window #e9e9ea; base #ffffff; ..."), then the sheet's few rules.
// The platform style stays in charge of drawing, so disabled fields still look
// disabled and every look keeps the same shapes. An empty sheet restores the default.
void applyLook(const QString &styleSheet);

// The background for a control the model has painted with a state colour
// (answered, missing): the colour laid lightly over the normal background, so
// text stays readable in every look.
QColor stateTint(const QColor &state, const QColor &background);

} // namespace gui
