#pragma once

#include <functional>

namespace documents {
class WordSession;
}

namespace documents::builders {

struct Sources;

// Runs a document builder as the document commands do: into the output folder, and
// converted to PDF as well when the user chose "zusätzlich als PDF speichern". `build` is
// handed the same sources, so a builder can be passed as it is.
void runDocumentCommand(const Sources &src,
                        const std::function<void(const Sources &, documents::WordSession &)> &build);

} // namespace documents::builders
