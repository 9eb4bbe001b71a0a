#pragma once

#include <QString>

// What the attached documents (test protocols, drainage plan) are, by their content.
namespace areas::documentfiles {

enum class Kind { Unreadable, Pdf, Picture };

// A PDF by its header, or a picture (BMP, JPEG, PNG, TIFF) the program can decode.
Kind kindOf(const QString &path);

// The German message for a file that is not of an accepted kind, naming it; empty when it is.
QString refusal(const QString &path, bool pictureAllowed);

} // namespace areas::documentfiles
