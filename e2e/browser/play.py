# SPDX-License-Identifier: GPL-3.0-or-later
"""A program end to end in the browser: opens its page of the site in Chromium and plays its scenario
(e2e/scenarios/PROGRAM, the steps in e2e/scenarios/README.md) with real browser input, comparing the
parts of the window that show the results with the browser's reference images
(e2e/references/web). Run by ctest; --update rewrites the references.

    python3 e2e/browser/play.py PROGRAM SITE_DIR [--update]
"""
import base64
import os
import shutil
import subprocess
import sys
import tempfile
import time

from devtools import EVIDENCE, ROOT, Browser, Failure, Site, run, window_titled

REFERENCES = os.path.join(ROOT, "e2e", "references", "web")


def differing_pixels(shot, reference):
    """How many pixels differ by more than a fifth, as the desktop drivers count them."""
    compared = subprocess.run(["compare", "-metric", "AE", "-fuzz", "20%", shot, reference, "null:"],
                              capture_output=True, text=True)
    said = compared.stderr.strip().split(" ")[0]
    return int(float(said)) if said[:1].isdigit() else None


def printed_record(page, program):
    """The record list as Chromium would print the page: its image, taken out of the PDF."""
    pdf = page.call("Page.printToPDF", printBackground=True)["data"]
    folder = tempfile.mkdtemp(dir=EVIDENCE)
    path = os.path.join(folder, "printed.pdf")
    with open(path, "wb") as file:
        file.write(base64.b64decode(pdf))
    subprocess.run(["pdfimages", "-png", path, os.path.join(folder, "image")], check=True)
    images = sorted(name for name in os.listdir(folder) if name.startswith("image"))
    return path, [os.path.join(folder, name) for name in images]


class Player:
    def __init__(self, page, program, update):
        self.page = page
        self.program = program
        self.update = update
        self.window = None
        self.met = []

    def client(self):
        """The window's client area where it is now: a window placed again once shown moves."""
        for window in self.page.windows():
            if window["id"] == self.window["id"]:
                return window["client"]
        raise Failure(f"{self.program}: the window {self.window['title']!r} is gone")

    def point(self, x, y):
        client = self.client()
        return client["x"] + float(x), client["y"] + float(y)

    def step_window(self, *title):
        self.window = window_titled(self.page, " ".join(title), self.met)
        self.met.append(self.window["id"])

    def step_client_size(self, width, height):
        client = self.client()
        size = (round(client["width"]), round(client["height"]))
        if size != (int(width), int(height)):
            raise Failure(f"{self.program}: the window's client area is {size[0]}x{size[1]}, not {width}x{height}")

    def step_type(self, *words):
        self.page.type(" ".join(words))

    def step_key(self, *keys):
        for key in keys:
            self.page.key(key)

    def step_click(self, x, y, button="left"):
        self.page.click(*self.point(x, y), button)

    def step_look(self, name, x, y, width, height):
        left, top = self.point(x, y)
        clip = {"x": left, "y": top, "width": float(width), "height": float(height)}
        reference = os.path.join(REFERENCES, f"{self.program}-{name}.png")
        shot = os.path.join(EVIDENCE, f"{name}.png")
        if self.update:
            # The picture once two looks a second apart agree: drawn, and at rest.
            previous = None
            while (current := self.page.screenshot(clip)) != previous:
                previous = current
                time.sleep(1)
            with open(reference, "wb") as file:
                file.write(current)
            print(f"{self.program}: wrote {reference} (look at it)")
            return
        differing = None
        end = time.monotonic() + 30
        while True:
            self.page.screenshot(clip, shot)
            differing = differing_pixels(shot, reference)
            if differing is not None and differing <= 25:
                break
            if time.monotonic() > end:
                raise Failure(f"{self.program}: {name} differs from its reference in {differing} pixels (see {shot})")
            time.sleep(0.1)
        print(f"{self.program}: {name} as expected")

    def step_printed(self, *words):
        text = " ".join(words)
        # The browser's own dialog, which a headless browser does not show, prints the page's
        # printed part: the image the program put there, checked against the reference of the
        # record list printed (it is an image, so the text is found by its picture).
        self.page.wait_for("window.suitePrints > 0", "the program to ask the browser to print")
        pdf, images = printed_record(self.page, self.program)
        if len(images) != 1:
            raise Failure(f"{self.program}: the printed page ({pdf}) holds {len(images)} images, not the record list's one")
        reference = os.path.join(REFERENCES, f"{self.program}-printed.png")
        if self.update:
            shutil.copyfile(images[0], reference)
            print(f"{self.program}: wrote {reference} (look at it: it must show {text})")
            return
        differing = differing_pixels(images[0], reference)
        if differing is None or differing > 100:
            raise Failure(f"{self.program}: the printed record list ({images[0]}) differs from its reference "
                          f"in {differing} pixels: it does not show {text} where it should")
        print(f"{self.program}: the page printed holds {text} ({pdf})")


def main():
    program, site = sys.argv[1], sys.argv[2]
    update = "--update" in sys.argv[3:]
    scenario = os.path.join(ROOT, "e2e", "scenarios", program)
    steps = [line.split("#")[0].split() for line in open(scenario)]
    with Site(site) as served, Browser() as browser:
        page = browser.new_page()
        # The program's calls of the browser's print are counted; the print dialog, which a headless
        # browser cannot show, is left out, and what it would print is Chromium's PDF of the page.
        page.call("Page.addScriptToEvaluateOnNewDocument", source="""
            window.suitePrints = 0;
            window.print = () => { window.suitePrints += 1; };""")
        page.open(f"{served.url}{program}.html")
        player = Player(page, program, update)

        def play():
            for verb, *arguments in (step for step in steps if step):
                getattr(player, "step_" + verb.replace("-", "_"))(*arguments)

        run(play, browser)


if __name__ == "__main__":
    main()
