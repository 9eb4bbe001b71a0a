#pragma once

namespace gui {

// Registers the layouts of the windows that have their own.
void registerViews();

} // namespace gui
