// SPDX-License-Identifier: GPL-3.0-or-later
#include <desktop/window_system.h>

namespace desktop {

// The browser's page is the only window system there is.
void ChooseWindowSystem() {}

} // namespace desktop
