#pragma once

namespace documents {
class WordSession;
}

namespace documents::builders {

struct Sources;

// Fills the first pages of the operating log from the project: the party, the site,
// arrangement, installation, disposal interval, kind of establishment, sewer system
// and the key data of compact unit, sludge trap and separator.
void Betriebstagebuch(const Sources &src, documents::WordSession &session);

} // namespace documents::builders
