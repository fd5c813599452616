// SPDX-License-Identifier: GPL-3.0-or-later
#include "../print_dialog.h"

namespace desktop {

bool CanPrintWithoutAPrinter() {
    return false;
}

} // namespace desktop
