# SPDX-License-Identifier: GPL-3.0-or-later
"""Number notation follows the browser's language, as the desktop follows its locale: a browser
whose language is German (de-DE, as its settings or Chromium's --accept-lang give it, with Chromium's
locale override) reads and writes numbers with a decimal comma in pressure and Quillon, an English one
with a point. Typed with real keys; the results read as a screen reader reads them. Run by ctest:

    python3 e2e/browser/notation.py SITE_DIR
"""
import sys

from devtools import Browser, Failure, Site, ax_root, run, use, window_titled

PRESSURE_TO_PSI = ["Tab"] * 4 + ["Down"] * 9 + ["Return"]  # Atmospheres to PSI, calculated
QUILLON_INLET = ["Tab", "Up", "alt+a"]  # up from the exhaust's option to the inlet's, calculated

# language, program, its window, the text typed in its first box, the keys after it, a text the
# window then shows
CASES = [
    ("de-DE", "pressure", "Pressure Converter", "1,5", PRESSURE_TO_PSI, "22,044"),
    ("en-US", "pressure", "Pressure Converter", "1.5", PRESSURE_TO_PSI, "22.044"),
    # 6,000 is six revolutions a minute in German, six thousand in English.
    ("de-DE", "Quillon", "INLET AND EXHAUSTS", "6,000", QUILLON_INLET, "15583. ins"),
    ("en-US", "Quillon", "INLET AND EXHAUSTS", "6,000", QUILLON_INLET, "16. ins"),
]


def showing(page, expected):
    """The texts the windows show, their boxes' included, once one of them holds the expected text."""
    windows = [n for n in ax_root(page).walk() if n.role in ("region", "dialog", "alertdialog")]
    texts = [text for window in windows for text in window.texts()]
    return texts if any(expected in text for text in texts) else None


def main():
    with Site(sys.argv[1]) as served:
        for language in dict.fromkeys(case[0] for case in CASES):
            with Browser(f"--accept-lang={language}", f"--lang={language}") as browser:

                def play():
                    for _, program, title, typed, keys, expected in (c for c in CASES if c[0] == language):
                        page = browser.new_page()
                        page.call("Emulation.setLocaleOverride", locale=language)
                        page.open(f"{served.url}{program}.html")
                        window_titled(page, title)
                        use(page, ax_root(page).find("button", "Enable screen reader"))
                        page.key("ctrl+a")
                        page.type(typed)
                        for key in keys:
                            page.key(key)
                        page.wait_for_condition(lambda: showing(page, expected),
                                                f"{program} under {language} to show {expected!r} for {typed!r}",
                                                timeout=10)
                        print(f"ok: {program} under {language} reads {typed!r} and shows {expected!r}")

                run(play, browser)
    print("all passed")


if __name__ == "__main__":
    main()
