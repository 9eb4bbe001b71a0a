#pragma once

#include <QString>

namespace documents {
class WordSession;
}

namespace app {

class App;

namespace builders {

// The inspection report: a new document from the report template chosen in the report
// dialog, every field of the report filled chapter by chapter from the windows and the
// assessment slots, the photo pages appended when the dialog asks for them.
void SendennachMSWordnurBericht(App &app, documents::WordSession &session);

} // namespace builders
} // namespace app
