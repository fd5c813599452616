// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a press of the light tree happened, on the loop's counter. On the desktop it is the loop's
// own reading as the press reaches it. In the browser the press's input event carries the time the
// browser took it in, on the same clock and earlier than the loop can see it, and that time is used.

#include <cstdint>

std::int64_t PressTime(std::int64_t loopReading);
