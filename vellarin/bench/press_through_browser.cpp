// SPDX-License-Identifier: GPL-3.0-or-later
// The light tree's side of the browser benchmark (e2e/browser/light_tree_benchmark.py): the real
// tree and its loop in a page, telling the page (globalThis.suiteBench) how late each amber and green
// step came after its 0.5 s, each press's counter reading, and when the next press is due as a
// racer makes them: the two staging presses, then one 200 ms after green. The benchmark sends each
// press through Chromium's own input pipeline and stamps it as it sends it; the counter is the
// page's clock, so a press's delay is its reading less its stamp. Not a test.

#include "light_tree_loop.h"
#include "light_tree_window.h"

#include <desktop/suite_defaults.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, Tell, (const char* what, double value), {
    const bench = globalThis.suiteBench = globalThis.suiteBench || {steps: [], presses: [], due: false};
    const key = UTF8ToString(what);
    if (key === 'step')
        bench.steps.push(value);
    else if (key === 'press')
        bench.presses.push(value);
    else
        bench[key] = value;
});
// clang-format on

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    desktop::InstallSuiteDefaults("Vellarin");
    QApplication::setQuitOnLastWindowClosed(false);

    QPointer<LightTreeWindow> window = new LightTreeWindow();
    window->setVisible(true);
    LightTreeLoop loop(window, 16.1108f);
    // Lateness in microseconds; readings in milliseconds of the page's clock.
    loop.onStep = [](double late) { Tell("step", late * 1e6); };
    loop.onPressRead = [](std::int64_t reading) {
        Tell("press", static_cast<double>(reading) * 1e3 / CounterFrequency());
    };

    std::int64_t greenSince = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, window, [&] {
        const int state = loop.sequence().state();
        const bool atGreen = state == vellarin::LightTreeSequence::kGreen;
        if (!atGreen) {
            greenSince = 0;
        } else if (greenSince == 0) {
            greenSince = CounterReading();
        }
        const bool reactNow = atGreen && CounterReading() - greenSince > CounterFrequency() / 5;
        Tell("state", state);
        Tell("due", state <= 1 || reactNow ? 1 : 0);
    });
    driver.start(10);
    loop.Run();
    return desktop::ProgramEnded(0);
}
