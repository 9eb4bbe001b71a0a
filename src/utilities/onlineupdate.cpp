#include "utilities/onlineupdate.h"

namespace app::onlineupdate {

void silentCheck(App &) {}

} // namespace app::onlineupdate
