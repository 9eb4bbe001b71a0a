#pragma once

#include <QString>

#include <vector>

namespace core {
class ChoiceList;
}

namespace documents {
class WordSession;
}

namespace documents::builders {

struct Sources;

// Fills the header and footer every handed-over document carries — the inspector's firm
// ("KopfFirma"), location and client of the project ("FussProjekt"), the inspection date
// ("FussDatum"); the template adds "Seite x von y" — and sets the document properties:
// `title`, the project as subject, the inspector as author.
void writeLetterhead(const Sources &src, documents::WordSession &session, const QString &title);

// A text form field and the text it gets.
struct Field {
    QString name;
    QString value;
};
using Fields = std::vector<Field>;
void writeFields(documents::WordSession &session, const Fields &fields);

// The text of a list, empty while it still shows its "please choose" prompt.
QString chosen(const core::ChoiceList &list);

// Two decimals of the value itself ("12,60"): every figure of a sum reads as it adds up.
QString twoDecimals(double value);

} // namespace documents::builders
