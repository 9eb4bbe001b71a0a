#pragma once

namespace app {
class App;
namespace onlineupdate {

// Looks for a newer program version without bothering the user when there is none.
// No update server is configured in this version: the check finds nothing.
void silentCheck(App &app);

} // namespace onlineupdate
} // namespace app
