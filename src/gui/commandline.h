#pragma once

#include <QStringList>

namespace gui {

// The program's command line: --version, --help, --screenshot, --run-script, --fill,
// or the interactive program with an optional project file. Returns the exit status.
int runCommandLine(int argc, char **argv);

} // namespace gui
