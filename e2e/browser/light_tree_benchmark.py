# SPDX-License-Identifier: GPL-3.0-or-later
"""The light tree in the browser, timed: its page (build/web/bench/vellarin_press_through_browser.html)
runs the real tree and its loop, and this sends each press as a racer makes it (two staging presses,
then the reaction 200 ms after green) through Chromium's own input pipeline, stamped as it is sent.
The page's clock is set against this machine's by the quickest of many round trips. Prints, over all
runs: how late each amber and green step came after its 0.5 s; the press's time the tree takes (the
browser's own time stamp of the press's event, on the page's clock) after the press's stamp; and how
long after that time the loop read the press. A benchmark, not a test:

    cmake --build build/web --target vellarin_press_through_browser
    python3 e2e/browser/light_tree_benchmark.py build/web/bench [RUNS]
"""
import statistics
import sys
import time

from devtools import Browser, Site

# The key event's own time on the page's clock, kept for each press.
KEY_TIMES_JS = """window.keyTimes = [];
addEventListener('keydown', event => keyTimes.push(event.timeStamp), true);"""


def clock_offset(page, tries=200):
    """The page's clock less this machine's monotonic clock, in milliseconds, from the round trip that
    came back quickest (its reading taken halfway)."""
    best = None
    for _ in range(tries):
        sent = time.monotonic()
        reading = page.evaluate("performance.now()")
        back = time.monotonic()
        if best is None or back - sent < best[0]:
            best = (back - sent, reading - (sent + back) / 2 * 1e3)
    return best[1], best[0] * 1e3


def figures(name, values, unit="ms"):
    values = sorted(values)
    return (f"{name}: {len(values)}, median {statistics.median(values):.3f} {unit}, "
            f"worst {values[-1]:.3f} {unit}")


def main():
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    with Site(sys.argv[1]) as served, Browser() as browser:
        page = browser.new_page()
        page.open(f"{served.url}vellarin_press_through_browser.html")
        page.wait_for("globalThis.suiteBench && suiteBench.state !== undefined", "the light tree")
        page.evaluate(KEY_TIMES_JS)
        offset, trip = clock_offset(page)
        stamps, reactions = [], 0
        while reactions < runs:
            bench = page.evaluate("({due: suiteBench.due, state: suiteBench.state, read: suiteBench.presses.length})")
            if bench["read"] < len(stamps):
                raise SystemExit(f"press {len(stamps)} was sent but not read (state {bench['state']})")
            if not bench["due"]:
                continue
            reacting = bench["state"] > 1
            sent = time.monotonic()
            page.key("space")
            stamps.append(sent * 1e3 + offset)
            reactions += reacting
            page.wait_for(f"suiteBench.presses.length > {len(stamps) - 1}", "the loop to read the press")
            # The next press once the tree has moved on from this one (the page hears of its state
            # every 10 ms).
            page.wait_for(f"suiteBench.state !== {bench['state']}", "the tree to move on from the press")
        bench = page.evaluate("({steps: suiteBench.steps, presses: suiteBench.presses, keys: keyTimes})")
    print(f"{runs} runs; the page's clock set by a round trip of {trip:.3f} ms")
    print(figures("steps late", [late / 1e3 for late in bench["steps"]]))
    print(figures("presses timed after their stamp", [timed - stamp for timed, stamp in zip(bench["presses"], stamps)]))
    print(figures("presses' own event time after their stamp", [key - stamp for key, stamp in zip(bench["keys"], stamps)]))


if __name__ == "__main__":
    main()
