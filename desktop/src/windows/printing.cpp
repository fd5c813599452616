// SPDX-License-Identifier: GPL-3.0-or-later
#include <desktop/printing.h>

namespace desktop {

bool CanPrintWithoutAPrinter() {
    return false;
}

} // namespace desktop
