#pragma once

#include <QString>

namespace documents::builders {
struct Sources;
}

namespace project {

// How often the main window writes the recovery copy while the project is changed.
inline constexpr int AutosaveIntervalMs = 2 * 60 * 1000;

// The recovery copy lives in the user's settings folder: the project file in this
// version's format, the photos and documents beside it, and where the project was saved
// before. Empty before start-up has found that folder; nothing is then written.
QString recoveryFolder(const documents::builders::Sources &src);

// Writes the recovery copy when the project changed since it was saved and since the
// last copy. A failure is reported once, not every two minutes.
void autosave(const documents::builders::Sources &src);

// After a normal save or close the recovery copy is no longer needed.
void removeRecovery(const documents::builders::Sources &src);

// Start-up: offers a recovery copy left by a program that did not end normally.
// True when the user took it and the project was restored from it.
bool offerRecovery(const documents::builders::Sources &src);

} // namespace project
