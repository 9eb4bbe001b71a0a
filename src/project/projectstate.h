#pragma once

#include "inspection/projectstate.h"

namespace documents::builders {
struct Sources;
}

namespace project {

inspection::Snapshot snapshotOf(const documents::builders::Sources &src);

// The project as it is now counts as saved (after start-up, saving, opening).
void markSaved(const documents::builders::Sources &src);
bool isModified(const documents::builders::Sources &src);

} // namespace project
