#pragma once

namespace documents {
class WordSession;
}

namespace app {

class App;

namespace builders {

// Fills the first pages of the operating log from the project: the party, the site,
// arrangement, installation, disposal interval, kind of establishment, sewer system
// and the key data of compact unit, sludge trap and separator.
void Betriebstagebuch(App &app, documents::WordSession &session);

} // namespace builders
} // namespace app
