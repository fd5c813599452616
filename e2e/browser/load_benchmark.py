# SPDX-License-Identifier: GPL-3.0-or-later
"""What each program's page costs a visitor: its download (the page, its script and its wasm, each
compressed as a web server's gzip does at its usual level 6) and the time from opening the page (the
browser's navigation start) to its first window drawn, over the loopback in Chromium with a cold
cache, the median and worst of several openings. A benchmark, not a test:

    python3 e2e/browser/load_benchmark.py SITE_DIR [OPENINGS]
"""
import gzip
import os
import statistics
import sys

from devtools import Browser, Site

PROGRAMS = ["Vellarin", "Carrowen", "Sumbrelt", "pressure", "Quillon"]

# Notes, on the page's clock (from its navigation start), the first frame that shows a window of
# the program with its client area.
FIRST_WINDOW_JS = """(() => {
    const look = () => {
        const root = document.getElementById('qt-shadow-container')?.shadowRoot;
        const window = root && [...root.querySelectorAll('.qt-window')]
            .find(w => getComputedStyle(w).display !== 'none' && w.querySelector('canvas.qt-window-content'));
        if (window) { globalThis.firstWindowAt = performance.now(); return; }
        requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
})();"""


def download(folder, program):
    total = 0
    for name in (f"{program}.html", f"{program}.js", f"{program}.wasm", "qtloader.js", "program.js", "suite.css"):
        with open(os.path.join(folder, name), "rb") as file:
            total += len(gzip.compress(file.read(), compresslevel=6))
    return total


def main():
    openings = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    with Site(sys.argv[1]) as served, Browser() as browser:
        for program in PROGRAMS:
            times = []
            for _ in range(openings):
                page = browser.new_page()
                page.call("Network.enable")
                page.call("Network.setCacheDisabled", cacheDisabled=True)
                page.call("Page.addScriptToEvaluateOnNewDocument", source=FIRST_WINDOW_JS)
                page.open(f"{served.url}{program}.html")
                times.append(page.wait_for("globalThis.firstWindowAt", f"{program}'s first window"))
                page.call("Page.close")
            size = download(sys.argv[1], program)
            print(f"{program}: {size / 1e6:.2f} MB to download (gzip); first window drawn "
                  f"{statistics.median(times) / 1e3:.2f} s after opening the page (median of {openings}), "
                  f"worst {max(times) / 1e3:.2f} s")


if __name__ == "__main__":
    main()
