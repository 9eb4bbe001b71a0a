#include "project/projectloader.h"

namespace app::project {

void openProject(App &) {}

} // namespace app::project
