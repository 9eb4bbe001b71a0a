#pragma once

#include <QString>

namespace documents::builders {
struct Sources;
}

namespace project {

// "Projekt Öffnen...": the project named by the command line (OpenFromCommandLine) or
// chosen in the open dialog. Unsaved changes are offered for saving first. True when
// a project was opened.
bool Laden1Click(const documents::builders::Sources &src);

// Reads `file` with its photos and documents from `folder` into every window and
// re-runs the windows' handlers. A file that does not convert changes nothing and
// gives a German message naming the line; false then.
bool loadProject(const documents::builders::Sources &src, const QString &file, const QString &folder);

} // namespace project
