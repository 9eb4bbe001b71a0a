#pragma once

namespace app {
class App;
namespace project {

// Opens the project named by the command line (OpenFromCommandLine) or asks for one.
// Project files are not read yet in this version: the call returns without change.
void openProject(App &app);

} // namespace project
} // namespace app
