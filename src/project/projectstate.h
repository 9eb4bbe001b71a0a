#pragma once

#include "inspection/projectstate.h"

namespace app {
class App;
namespace project {

using inspection::Snapshot;

Snapshot snapshotOf(const App &app);

// The project as it is now counts as saved (after start-up, saving, opening).
void markSaved(App &app);
bool isModified(const App &app);

} // namespace project
} // namespace app
