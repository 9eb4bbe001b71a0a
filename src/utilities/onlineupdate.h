#pragma once

#include <QString>

namespace app {
class App;
namespace onlineupdate {

// The server is the machine-wide setting Update/Server; empty means no checks.
QString serverAddress(const App &app);

// Looks for a newer program version without bothering the user when there is none.
void silentCheck(App &app);
// The menu's check: says what it found, also when there is nothing new.
void checkOnDemand(App &app);
// The menu's "Update Installieren": the package downloaded for the offered version.
void installLater(App &app);

} // namespace onlineupdate
} // namespace app
