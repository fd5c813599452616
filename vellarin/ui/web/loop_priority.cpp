// SPDX-License-Identifier: GPL-3.0-or-later
#include "../loop_priority.h"

#include <emscripten.h>

// The page's one thread runs the browser's input, drawing and the loop in turn: the loop must hand
// the browser its turn on every pass, or no press and no lamp would ever get through. A message to
// itself on a channel is the quickest turn the browser gives: a timer would be held back to 4 ms
// once the loop has taken a few, and each step and press would come that much late.
// clang-format off
EM_ASYNC_JS(void, GiveTheBrowserItsTurn, (), {
    if (!Module.suiteTurns) {
        const channel = new MessageChannel();
        const waiting = [];
        channel.port1.onmessage = () => waiting.shift()();
        Module.suiteTurns = () => new Promise(resolve => {
            waiting.push(resolve);
            channel.port2.postMessage(null);
        });
    }
    await Module.suiteTurns();
});
// clang-format on

void GiveWayBetweenPolls() {
    GiveTheBrowserItsTurn();
}

// A page cannot raise its own priority: the browser schedules it.
LoopPriority::LoopPriority()
    : m_thread(0)
    , m_before(0)
    , m_granted(QStringLiteral("the browser's own (a page has no priority to raise)")) {}

LoopPriority::~LoopPriority() = default;
