#pragma once

#include <functional>

namespace documents {
class WordSession;
}

namespace app {

class App;

namespace builders {

// Runs a document builder as the document commands do: into the output folder, and
// converted to PDF as well when the user chose "zusätzlich als PDF speichern".
void runDocumentCommand(App &app, const std::function<void(documents::WordSession &)> &build);

} // namespace builders
} // namespace app
