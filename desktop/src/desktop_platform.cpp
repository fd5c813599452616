// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform_defaults.h"

#include <desktop/suite_defaults.h>

namespace desktop {

void InstallPlatformDefaults() {}

// Returning the status from main() ends a desktop program; nothing more is needed.
int ProgramEnded(int status) {
    return status;
}

} // namespace desktop
