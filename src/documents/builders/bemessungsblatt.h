#pragma once

#include <QString>

namespace documents {
class WordSession;
}

namespace documents::builders {

struct Sources;

// The folder the generated documents are written to, below the user's documents.
QString outputFolder();

// Fills the sizing data sheet from the last sizing calculation: location and kind of
// establishment always, then the block of the method whose page is active.
void Bemessungsenden(const Sources &src, documents::WordSession &session);

} // namespace documents::builders
