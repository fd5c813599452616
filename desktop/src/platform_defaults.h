// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a platform adds to the suite's start-up defaults, before the fonts are chosen; the desktop
// platforms and the browser each have their own file.
// - Desktop (Linux, Windows): nothing; the desktop has its fonts, and a program ends with main().
// - Browser: the fonts the windows are measured with, carried in the program (a page sees none of
//   the machine's), and the page told when the application quits.

namespace desktop {

void InstallPlatformDefaults();

} // namespace desktop
