// SPDX-License-Identifier: GPL-3.0-or-later
#include "../press_time.h"

#include "../light_tree_loop.h"

#include <emscripten.h>

namespace {

// The page's clock (performance.now(), in milliseconds) is the counter's: the time stamp of the
// latest event that the loop takes as a press (a key other than Alt or F10, the left button) is
// noted as the browser hands it on, and taken once.
// clang-format off
EM_JS(void, NotePresses, (), {
    Module.suitePressStamp = -1;
    const note = event => { Module.suitePressStamp = event.timeStamp; };
    addEventListener('keydown', event => {
        if (!event.altKey && event.key !== 'Alt' && event.key !== 'F10')
            note(event);
    }, true);
    addEventListener('pointerdown', event => {
        if (event.button === 0)
            note(event);
    }, true);
});

EM_JS(double, TakePressStamp, (), {
    const stamp = Module.suitePressStamp ?? -1;
    Module.suitePressStamp = -1;
    return stamp;
});
// clang-format on

const bool kNoting = (NotePresses(), true);

// A stamp further back than this is not the press the loop is reading.
constexpr double kLongestWayMs = 100;

} // namespace

std::int64_t PressTime(std::int64_t loopReading) {
    (void)kNoting;
    const double stamp = TakePressStamp();
    const double reading =
        static_cast<double>(loopReading) * 1000.0 / static_cast<double>(CounterFrequency());
    if (stamp < 0 || stamp > reading || reading - stamp > kLongestWayMs) {
        return loopReading;
    }
    return static_cast<std::int64_t>(stamp * static_cast<double>(CounterFrequency()) / 1000.0);
}
