# SPDX-License-Identifier: GPL-3.0-or-later
"""Each program's page in Debian's Firefox ESR, headless, driven over WebDriver BiDi (Firefox's own
remote protocol): its first window is drawn, and drawn as Chromium draws it (the window's client area
in both browsers' screenshots, compared as the end-to-end looks compare, but for the focus frame and
caret that only a page with the keyboard's focus shows). Run by ctest:

    python3 e2e/browser/firefox.py SITE_DIR [PROGRAM...]   (all five unless named)
"""
import base64
import itertools
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import websocket

from devtools import EVIDENCE, WINDOWS_JS, Browser, Failure, Site, run
from play import differing_pixels

PROGRAMS = {"Vellarin": "Vellarin", "Carrowen": "ROD TO CRANK", "Sumbrelt": "CUBIC", "pressure": "Pressure Converter",
            "Quillon": "INLET AND EXHAUSTS"}


class Firefox:
    """Firefox ESR headless, at the desktop tests' 1024 x 768, and its one tab."""

    def __init__(self):
        self.profile = tempfile.mkdtemp(prefix="firefox-profile-")
        self.log = open(os.path.join(EVIDENCE, "firefox.log"), "w+")
        self.process = subprocess.Popen(
            ["firefox-esr", "--headless", "--no-remote", "--profile", self.profile, "--window-size", "1024,768",
             "--remote-debugging-port", "0"],
            stdout=self.log, stderr=subprocess.STDOUT, env={**os.environ, "HOME": self.profile, "MOZ_CRASHREPORTER_DISABLE": "1"})
        try:
            self.connect()
        except BaseException:
            self.close()
            raise

    def connect(self):
        address = None
        end = time.monotonic() + 60
        while not address:
            if time.monotonic() > end or self.process.poll() is not None:
                raise Failure(f"Firefox did not offer its remote protocol (its output: {self.log.name})")
            self.log.seek(0)
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", self.log.read())
            address = found and found.group(1)
            time.sleep(0.05)
        self.socket = websocket.create_connection(address.rstrip("/") + "/session", timeout=60, suppress_origin=True)
        self.ids = itertools.count(1)
        self.call("session.new", capabilities={})
        self.context = self.call("browsingContext.getTree")["contexts"][0]["context"]
        self.call("browsingContext.setViewport", context=self.context, viewport={"width": 1024, "height": 768})

    def call(self, method, **params):
        number = next(self.ids)
        self.socket.send(json.dumps({"id": number, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("id") == number:
                if message.get("type") == "error":
                    raise Failure(f"Firefox: {method}: {message.get('message') or message.get('error')}")
                return message["result"]

    def evaluate(self, expression):
        result = self.call("script.evaluate", expression=f"JSON.stringify({expression})",
                           target={"context": self.context}, awaitPromise=True)
        if result.get("type") != "success":
            raise Failure(f"Firefox: {expression[:60]}: {result.get('exceptionDetails')}")
        return json.loads(result["result"]["value"])

    def screenshot(self, clip, path):
        box = {"type": "box", "x": clip["x"], "y": clip["y"], "width": clip["width"], "height": clip["height"]}
        data = self.call("browsingContext.captureScreenshot", context=self.context, origin="document", clip=box)["data"]
        with open(path, "wb") as file:
            file.write(base64.b64decode(data))

    def close(self):
        try:
            self.call("session.end")
        except Exception:  # not connected, or Firefox already on its way out
            pass
        self.process.terminate()
        try:
            self.process.wait(10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        shutil.rmtree(self.profile, ignore_errors=True)


def first_window(evaluate, title):
    end = time.monotonic() + 30
    while time.monotonic() < end:
        found = [w for w in evaluate(WINDOWS_JS) if title in w["title"]]
        if found:
            return found[0]
        time.sleep(0.05)
    raise Failure(f"no window titled {title!r} in 30 s")


def main():
    programs = sys.argv[2:] or list(PROGRAMS)
    with Site(sys.argv[1]) as served, Browser() as chromium:
        firefox = Firefox()
        try:
            def pages():
                version = subprocess.run(["firefox-esr", "--version"], capture_output=True, text=True).stdout.strip()
                page = chromium.new_page()
                for program in programs:
                    url = f"{served.url}{program}.html"
                    page.open(url)
                    first_window(page.evaluate, PROGRAMS[program])
                    firefox.call("browsingContext.navigate", context=firefox.context, url=url, wait="complete")
                    first_window(firefox.evaluate, PROGRAMS[program])
                    # A window is placed once more when its frame is known: both browsers' windows are
                    # compared where they come to rest, each picture once it is the same twice in a row.
                    ours = os.path.join(EVIDENCE, f"{program}-firefox.png")
                    theirs = os.path.join(EVIDENCE, f"{program}-chromium.png")
                    end, said = time.monotonic() + 30, None
                    while True:
                        drawn = first_window(page.evaluate, PROGRAMS[program])
                        shown = first_window(firefox.evaluate, PROGRAMS[program])
                        previous = None
                        while (current := page.screenshot(drawn["client"], theirs)) != previous:
                            previous = current
                            chromium.pump(0.2)
                        firefox.screenshot(shown["client"], ours)
                        # Within a fiftieth of its pixels: a page without the keyboard's focus (the
                        # headless Firefox's) shows no focus frame and caret in the box that has it.
                        allowed = shown["client"]["width"] * shown["client"]["height"] // 50
                        differing = differing_pixels(ours, theirs)
                        if shown["client"] == drawn["client"] and differing is not None and differing <= allowed:
                            break
                        said = (f"{program}: its first window in Firefox ({shown['client']}, {ours}) differs from "
                                f"Chromium's ({drawn['client']}, {theirs}) in {differing} pixels")
                        if time.monotonic() > end:
                            raise Failure(said)
                        time.sleep(0.1)
                    print(f"ok: {program}: {version} draws its first window, {shown['title']!r}, as Chromium does")

            run(pages, chromium)
        finally:
            firefox.close()
    print("all passed")


if __name__ == "__main__":
    main()
