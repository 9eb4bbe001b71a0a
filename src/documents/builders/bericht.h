#pragma once

#include <QString>

namespace documents {
class WordSession;
}

namespace documents::builders {

struct Sources;

// The inspection report: a new document from the report template chosen in the report
// dialog, every field of the report filled chapter by chapter from the windows and the
// assessment slots, the photo pages appended when the dialog asks for them.
void SendennachMSWordnurBericht(const Sources &src, documents::WordSession &session);

} // namespace documents::builders
