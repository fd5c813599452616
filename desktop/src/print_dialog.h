// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the desktop's printer dialog can print where no printer is installed; each desktop
// platform has its own file.
// - Linux: yes; Qt's own dialog always offers to print to a PDF file.
// - Windows: no; Windows' dialog prints only to an installed printer, and with none Qt does not
//   open it at all, so nothing could be printed.

namespace desktop {

bool CanPrintWithoutAPrinter();

} // namespace desktop
