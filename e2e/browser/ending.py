# SPDX-License-Identifier: GPL-3.0-or-later
"""How a program ends in the browser, each way a person ends it: Quit, the close box of its last
window, the trainer's main window or light tree closed. The page then says that the program has
ended, with a link that starts it again, and nothing of the program is left running. Run by ctest:

    python3 e2e/browser/ending.py SITE_DIR
"""
import sys
import time

from devtools import NOTICE_JS, Browser, Failure, Site, run, window_titled



def click_centre(page, rect):
    page.click(rect["x"] + rect["width"] / 2, rect["y"] + rect["height"] / 2)


def close(page, window):
    """Clicks the window's close box, where it is now."""
    now = next(w for w in page.windows() if w["id"] == window["id"])
    click_centre(page, now["close"])


def ended(page, program, how):
    page.wait_for(f"({NOTICE_JS}) === '{program} has ended.'", f"{program}'s page to say it has ended after {how}")
    # The ended page is a page of its own: the program's module, windows and loops went with the one before.
    if page.evaluate("!!document.getElementById('qt-shadow-container') || "
                     "performance.getEntriesByType('resource').some(r => r.name.endsWith('.wasm'))"):
        raise Failure(f"{program} is still loaded after {how}")
    before = page.call("Performance.getMetrics")["metrics"]
    time.sleep(1)
    after = page.call("Performance.getMetrics")["metrics"]
    busy = {m["name"]: m["value"] for m in after}["TaskDuration"] - {m["name"]: m["value"] for m in before}["TaskDuration"]
    if busy > 0.1:
        raise Failure(f"the page kept its thread busy {busy:.2f} s of a second after {program} ended")
    print(f"ok: {program} ended after {how}; the page says so and runs nothing ({busy * 1000:.0f} ms busy in a second)")


def start_again(page, program, title):
    link = page.evaluate("""(() => { const r = document.getElementById('start-again').getBoundingClientRect();
        return {x: r.left, y: r.top, width: r.width, height: r.height}; })()""")
    click_centre(page, link)
    window_titled(page, title)
    print(f"ok: the page's link starts {program} again")


def main():
    site = sys.argv[1]
    with Site(site) as served, Browser() as browser:
        def open_program(program, title):
            page = browser.new_page()
            page.call("Performance.enable")
            page.open(f"{served.url}{program}.html")
            return page, window_titled(page, title)

        def endings():
            page, window = open_program("Carrowen", "ROD TO CRANK")
            click_centre(page, {"x": window["client"]["x"] + 324 - 36, "y": window["client"]["y"] + 224 - 16,
                                "width": 72, "height": 32})  # Quit
            ended(page, "Carrowen", "Quit")
            start_again(page, "Carrowen", "ROD TO CRANK")

            page, window = open_program("Vellarin", "Vellarin")
            close(page, window)
            ended(page, "Vellarin", "its main window's close box")

            page, window = open_program("Vellarin", "Vellarin")
            page.key("alt+s")  # Start Vellarin
            tree = window_titled(page, "Vellarin", [window["id"]])
            page.key("space")
            close(page, tree)
            ended(page, "Vellarin", "the light tree's close box, while it was timing")

            page, window = open_program("Sumbrelt", "CUBIC")
            page.key("alt+p")  # Print: the record window opens
            records = window_titled(page, "Cubic Capacity Records")
            close(page, window)
            page.wait_for_condition(lambda: [w["id"] for w in page.windows()] == [records["id"]],
                                    "the calculator to close and the record window to stay")
            if page.evaluate(NOTICE_JS):
                raise Failure("Sumbrelt ended with its record window open")
            close(page, records)
            ended(page, "Sumbrelt", "the close boxes of both its windows")

        run(endings, browser)
    print("all passed")


if __name__ == "__main__":
    main()
