#pragma once

#include <QString>

namespace inspection {
struct Context;
}

namespace utilities {

class TOnlineUpdateForm;

namespace onlineupdate {

// The server is the machine-wide setting Update/Server; empty means no checks.
QString serverAddress(const inspection::Context &ctx);

// Looks for a newer program version without bothering the user when there is none;
// `form` offers it.
void silentCheck(TOnlineUpdateForm &form);
// The menu's check: says what it found, also when there is nothing new.
void checkOnDemand(TOnlineUpdateForm &form);
// The menu's "Update Installieren": the package downloaded for the offered version.
void installLater(TOnlineUpdateForm &form);

} // namespace onlineupdate
} // namespace utilities
