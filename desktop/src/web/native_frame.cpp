// SPDX-License-Identifier: GPL-3.0-or-later
#include "../native_frame.h"

namespace desktop {

// The title bar Qt draws in the page has its size once the window is shown in it.
std::optional<QMargins> NativeFrameBeforeShow(QWidget*) {
    return std::nullopt;
}

} // namespace desktop
