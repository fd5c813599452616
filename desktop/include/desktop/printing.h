// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Printing one page of a window through the platform's own printing: its print dialog first, then
// the page, which the caller draws in the window's own pixels and which is printed at the printer's
// resolution. The printer the user picks applies to that print, and on the desktop it is kept with
// the window for its next print. Knows nothing of what the page shows.
// - Linux: Qt's printer dialog, which can always print, to a PDF file where no printer is installed.
// - Windows: Windows' printer dialog, which prints only to an installed printer: with none, Qt does
//   not open it, and the print fails before it starts.
// - Browser: the browser's own print dialog, given the page as an image; Cancel there prints
//   nothing, and a browser that cannot print fails.

#include <functional>

class QPainter;
class QString;
class QWidget;

namespace desktop {

enum class PrintOutcome { Printed, Cancelled, Failed };

// dialogName: the object name of the printer dialog, where the program's own window is one.
PrintOutcome PrintPage(QWidget* window, const QString& dialogName,
                       const std::function<void(QPainter&)>& drawPage);

} // namespace desktop
