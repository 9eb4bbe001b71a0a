#pragma once

#include "documents/sketchtable.h"

#include <QString>

#include <pugixml.hpp>

#include <functional>

namespace templategen {

// Writes template text (with [[Field]] markup) into a paragraph.
using InlineWriter = std::function<void(pugi::xml_node paragraph, const QString &text)>;

// Appends the section drawing of one combination to `body`: one paragraph tall enough for
// the drawing, carrying shaft cover, neck, cone (full or half), cover plate, top section,
// tank, inlet and outlet as anchored DrawingML shapes, with a dimension line for every
// field of the row and that field in a text box at the line. Not to scale: the numbers
// carry the measures. `nextId` numbers the drawing objects and is advanced.
void appendSketch(pugi::xml_node body, const documents::sketch::Row &row, const InlineWriter &write,
                  unsigned &nextId);

} // namespace templategen
