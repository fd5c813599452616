// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen reader's reading of a program in a page (screen_reader.cpp), which the page asks for
// with its switch, and the elements of it that a reader uses.

#include <emscripten/val.h>

namespace desktop {

void EnableScreenReader();
// An element of the reading used by a reader (or a person): pressed, typed into, or an entry chosen.
void ScreenReaderUsed(emscripten::val event);
// Keeps an event of the reading (a key, a click) from the window around it.
void ScreenReaderKeeps(emscripten::val event);

} // namespace desktop
