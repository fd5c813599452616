# SPDX-License-Identifier: GPL-3.0-or-later
"""A program on a phone-sized screen (Chromium's mobile emulation, 390 x 844, touch): a finger's taps
pick a box, an option and a button, digits come as a phone's on-screen keyboard sends them (text
inserted, no key presses), and the result is checked against the same reference as end to end. The
window, wider than the screen, is then read whole by zooming the page out with two fingers, and
closer by zooming in. Run by ctest:

    python3 e2e/browser/phone.py SITE_DIR
"""
import sys

from devtools import Browser, Failure, Site, run
from play import Player

# Carrowen's piston speed at 7000 rpm and 86 mm of stroke, played as the steps of a scenario; a
# click is a tap here, and what is typed comes from the on-screen keyboard.
STEPS = """
window ROD TO CRANK
click 73 52
type 7000
click 377 52
type 86
click 160 101
click 140 224
look speed 16 120 439 24
"""


# Where the page's text input, which a phone's on-screen keyboard types into, stands: Qt puts it at the
# text cursor of the box that has the keyboard.
KEYBOARD_AT_JS = """(() => { const input = document.activeElement;
    if (!input || input.tagName !== 'INPUT') return null;
    const r = input.getBoundingClientRect(); return {x: r.left + scrollX, y: r.top + scrollY}; })()"""


class PhonePlayer(Player):
    tapped = None

    def step_click(self, x, y):
        # Touches are placed in the page's pixels from the corner of what the screen shows of it.
        self.tapped = self.point(x, y)
        seen = viewport(self.page)
        self.page.tap(self.tapped[0] - seen["left"], self.tapped[1] - seen["top"])

    def step_type(self, *words):
        # A person types once the keyboard has come up at the box tapped.
        def at_the_box():
            at = self.page.evaluate(KEYBOARD_AT_JS)
            return at and abs(at["x"] - self.tapped[0]) < 70 and abs(at["y"] - self.tapped[1]) < 20

        self.page.wait_for_condition(at_the_box, "the on-screen keyboard at the box tapped")
        self.page.call("Input.insertText", text=" ".join(words))


def viewport(page):
    """What of the page the screen shows, and at what zoom, as the browser has it (the page shows the
    program an unzoomed one)."""
    seen = page.call("Page.getLayoutMetrics")["cssVisualViewport"]
    return {"scale": seen["scale"], "left": seen["pageX"], "top": seen["pageY"], "width": seen["clientWidth"],
            "height": seen["clientHeight"]}


def main():
    with Site(sys.argv[1]) as served, Browser() as browser:
        page = browser.new_page(390, 844, mobile=True, touch=True)

        def zoomed(condition, what):
            return page.wait_for_condition(lambda: (lambda v: v if condition(v) else None)(viewport(page)), what)

        def phone():
            page.open(f"{served.url}Carrowen.html")
            player = PhonePlayer(page, "Carrowen", update=False)
            steps = [line.split() for line in STEPS.strip().splitlines()]
            player.step_window(*steps[0][1:])
            frame = player.window["frame"]
            if viewport(page)["width"] >= frame["x"] + frame["width"]:
                raise Failure(f"the window ({frame}) fits the phone's screen ({viewport(page)}): nothing to zoom")
            # Beside the window: over it, one finger or two are the program's, as a mouse is.
            page.pinch(195, 150, 150, 30)
            seen = zoomed(lambda v: v["scale"] < 1, "two fingers to zoom the page out")
            if seen["left"] > frame["x"] or seen["left"] + seen["width"] < frame["x"] + frame["width"]:
                raise Failure(f"zoomed out as far as it goes ({seen}), the page still cuts the window off ({frame})")
            print(f"ok: the window, {frame['width']:.0f} pixels wide on a 390-pixel screen, read whole zoomed out "
                  f"to {seen['scale']:.2f} times")

            for step, *words in steps[1:]:
                getattr(player, f"step_{step.replace('-', '_')}")(*words)
            print("ok: taps picked the boxes, the option and Calculate; the on-screen keyboard's digits reached the boxes")

            page.pinch(150, 150, 30, 120)
            seen = zoomed(lambda v: v["scale"] > 1, "two fingers to zoom the page in")
            print(f"ok: zoomed in to {seen['scale']:.2f} times to read closer")

        run(phone, browser)
    print("all passed")


if __name__ == "__main__":
    main()
