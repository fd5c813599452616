// SPDX-License-Identifier: GPL-3.0-or-later
#include "press_time.h"

// The desktop's window systems hand the loop each press within a fraction of a millisecond; their
// own time stamps are coarser than the loop's reading.
std::int64_t PressTime(std::int64_t loopReading) {
    return loopReading;
}
