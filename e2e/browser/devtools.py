# SPDX-License-Identifier: GPL-3.0-or-later
"""The browser as the browser tests meet it: Debian's Chromium started headless, the suite's site
served on the loopback (scripts/serve-site), and a page driven over the DevTools protocol with real
browser input: keys, mouse buttons and touches enter Chromium's input pipeline as a keyboard, a mouse
or a finger's would. Finds the programs' windows in the page as Qt draws them, and keeps the
evidence of a failure (the page, its console) where the test's run keeps it.
"""
import base64
import itertools
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

import websocket

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
EVIDENCE = os.environ.get("SUITE_EVIDENCE_DIR") or tempfile.mkdtemp(prefix="browser-evidence-")

# X key names, as the scenarios write them: the key's DOM value, its DOM code and its Windows key code.
NAMED_KEYS = {
    "Tab": ("Tab", "Tab", 9), "Return": ("Enter", "Enter", 13), "space": (" ", "Space", 32),
    "Escape": ("Escape", "Escape", 27), "BackSpace": ("Backspace", "Backspace", 8),
    "Down": ("ArrowDown", "ArrowDown", 40), "Up": ("ArrowUp", "ArrowUp", 38),
    "Left": ("ArrowLeft", "ArrowLeft", 37), "Right": ("ArrowRight", "ArrowRight", 39),
}
PUNCTUATION = {".": ("Period", 190), ",": ("Comma", 188), "-": ("Minus", 189), " ": ("Space", 32)}
# Modifier: its DOM value, code, Windows key code and the protocol's modifier bit.
MODIFIERS = {"alt": ("Alt", "AltLeft", 18, 1), "ctrl": ("Control", "ControlLeft", 17, 2),
             "shift": ("Shift", "ShiftLeft", 16, 8)}
BUTTONS = {"left": 1, "right": 2, "middle": 4}

# What a page of the suite shows of Qt's windows: each visible window's title and the rectangles
# of its outer frame, of its client area (the canvas Qt draws it in) and of its close box, in page
# pixels.
WINDOWS_JS = """(() => {
    const root = document.getElementById('qt-shadow-container')?.shadowRoot;
    if (!root) return [];
    const rect = element => { const r = element.getBoundingClientRect();
        return {x: r.left + scrollX, y: r.top + scrollY, width: r.width, height: r.height}; };
    return [...root.querySelectorAll('.qt-window')]
        .filter(w => getComputedStyle(w).display !== 'none' && w.getBoundingClientRect().width > 0)
        .map(w => ({id: w.id, title: w.querySelector('.window-name')?.innerText ?? '',
                    frame: rect(w), client: rect(w.querySelector('canvas.qt-window-content')),
                    close: rect([...w.querySelectorAll('.title-bar .image-button')].at(-1)),
                    active: !w.classList.contains('inactive')}));
})()"""


# What a program's page says in words in place of the program (loading, ended, cannot run), or ''.
NOTICE_JS = """(() => { const notice = document.getElementById('notice');
    return !notice || notice.hidden ? '' : document.getElementById('notice-text').textContent; })()"""


class Failure(Exception):
    pass


def character_key(character):
    """The DOM value, code and Windows key code of a key that types the character."""
    if character.isdigit():
        return character, "Digit" + character, ord(character)
    if character.isalpha():
        return character, "Key" + character.upper(), ord(character.upper())
    code, windows = PUNCTUATION[character]
    return character, code, windows


class Page:
    """One tab of the browser, and the input a person gives it."""

    def __init__(self, browser, session):
        self.browser = browser
        self.session = session
        self.console = []

    def call(self, method, **params):
        return self.browser.call(method, self.session, **params)

    def evaluate(self, expression):
        reply = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in reply:
            raise Failure(f"the page could not evaluate {expression[:60]!r}: {reply['exceptionDetails']}")
        return reply["result"].get("value")

    def wait_for(self, expression, what, timeout=30.0):
        """The expression's value once it is truthy; fails, naming what was awaited, at the deadline.
        A page going to another address in between is asked again once it is there."""
        def probe():
            try:
                return self.evaluate(expression)
            except Failure as failure:
                if "navigated" in str(failure) or "context" in str(failure) or "active page" in str(failure):
                    return None
                raise
        return self.wait_for_condition(probe, what, timeout)

    def wait_for_condition(self, condition, what, timeout=30.0):
        """Polls a function until it returns something truthy; fails, naming what was awaited."""
        end = time.monotonic() + timeout
        while not (value := condition()):
            if time.monotonic() > end:
                raise Failure(f"waited {timeout:.0f} s for {what}")
            self.browser.pump(0.05)
        return value

    def open(self, url, loaded=True):
        """Goes to the address; with loaded, returns once the page and what it loads have come."""
        self.browser.events = [e for e in self.browser.events
                               if not (e["method"] == "Page.loadEventFired" and e.get("sessionId") == self.session)]
        self.call("Page.navigate", url=url)
        if loaded:
            self.browser.wait_event("Page.loadEventFired", session=self.session)

    def windows(self):
        return self.evaluate(WINDOWS_JS)

    def screenshot(self, clip=None, path=None):
        params = {"format": "png"}
        if clip:
            params["clip"] = {**clip, "scale": 1}
        data = base64.b64decode(self.call("Page.captureScreenshot", **params)["data"])
        if path:
            with open(path, "wb") as file:
                file.write(data)
        return data

    def key_event(self, kind, key, code, windows, modifiers=0, text=None):
        params = {"type": kind, "key": key, "code": code, "windowsVirtualKeyCode": windows,
                  "nativeVirtualKeyCode": windows, "modifiers": modifiers}
        if text:
            params["text"] = text
            params["unmodifiedText"] = text
        self.call("Input.dispatchKeyEvent", **params)

    def key(self, name):
        """Presses a key as X names it, with its modifiers held: alt+c, ctrl+a, Tab, space."""
        *held, last = name.split("+")
        modifiers = 0
        for modifier in held:
            key, code, windows, bit = MODIFIERS[modifier]
            modifiers |= bit
            self.key_event("rawKeyDown", key, code, windows, modifiers)
        key, code, windows = NAMED_KEYS.get(last) or character_key(last)
        text = key if len(key) == 1 and not modifiers & 3 else None
        self.key_event("keyDown" if text else "rawKeyDown", key, code, windows, modifiers, text)
        self.key_event("keyUp", key, code, windows, modifiers)
        for modifier in reversed(held):
            key, code, windows, bit = MODIFIERS[modifier]
            modifiers &= ~bit
            self.key_event("keyUp", key, code, windows, modifiers)

    def type(self, text):
        for character in text:
            key, code, windows = character_key(character)
            self.key_event("keyDown", key, code, windows, text=character)
            self.key_event("keyUp", key, code, windows)

    def click(self, x, y, button="left"):
        self.call("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        self.call("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button=button,
                  buttons=BUTTONS[button], clickCount=1)
        self.call("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button=button,
                  buttons=0, clickCount=1)

    def tap(self, x, y):
        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def pinch(self, x, y, start, end):
        """Two fingers on the screen, start pixels either side of the point, moved apart (or together)
        to end pixels either side of it, and lifted."""
        def fingers(spread):
            return [{"x": x - spread, "y": y, "id": 0}, {"x": x + spread, "y": y, "id": 1}]

        self.call("Input.dispatchTouchEvent", type="touchStart", touchPoints=fingers(start))
        for step in range(1, 11):
            self.call("Input.dispatchTouchEvent", type="touchMove", touchPoints=fingers(start + (end - start) * step / 10))
        self.call("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def keep_evidence(self, name="screen.png"):
        """The page as it is now, and what its console said, kept with the run's evidence."""
        try:
            self.screenshot(path=os.path.join(EVIDENCE, name))
            print(f"the page at the failure: {os.path.join(EVIDENCE, name)}", flush=True)
        except Exception as error:  # a page that went away leaves no picture
            print(f"no picture of the page: {error}", flush=True)
        with open(os.path.join(EVIDENCE, "console.log"), "a") as log:
            log.write("\n".join(self.console) + "\n")


class Browser:
    """Debian's Chromium, headless, on a profile of its own that goes with it."""

    def __init__(self, *arguments):
        self.profile = tempfile.mkdtemp(prefix="suite-chromium-")
        self.log = open(os.path.join(EVIDENCE, "chromium.log"), "a")
        # Root runs it without its sandbox; the rest keeps it off this machine's closed network.
        self.process = subprocess.Popen(
            ["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--disable-default-apps", "--disable-extensions", "--mute-audio", "--hide-scrollbars",
             f"--user-data-dir={self.profile}", "--remote-debugging-port=0", *arguments, "about:blank"],
            stdout=self.log, stderr=self.log)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        end = time.monotonic() + 60
        while not (os.path.exists(port_file) and len(open(port_file).read().split()) == 2):
            if self.process.poll() is not None or time.monotonic() > end:
                raise Failure(f"Chromium did not start (see {self.log.name})")
            time.sleep(0.05)
        port, path = open(port_file).read().split()
        self.socket = websocket.create_connection(f"ws://127.0.0.1:{port}{path}", suppress_origin=True)
        self.ids = itertools.count(1)
        self.events = []
        self.pages = {}

    def close(self):
        try:
            self.socket.close()
        finally:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()

    def _receive(self, timeout):
        self.socket.settimeout(timeout)
        try:
            message = json.loads(self.socket.recv())
        except websocket.WebSocketTimeoutException:
            return None
        if "method" in message:
            self._note(message)
        return message

    def _note(self, event):
        page = self.pages.get(event.get("sessionId"))
        params = event.get("params", {})
        if page and event["method"] == "Runtime.consoleAPICalled":
            page.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in params["args"]))
        elif page and event["method"] == "Runtime.exceptionThrown":
            page.console.append("exception: " + json.dumps(params["exceptionDetails"])[:2000])
        self.events.append(event)

    def call(self, method, session=None, **params):
        number = next(self.ids)
        message = {"id": number, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self.socket.send(json.dumps(message))
        while True:
            reply = self._receive(120)
            if reply is None:
                raise Failure(f"Chromium did not answer {method}")
            if reply.get("id") == number:
                if "error" in reply:
                    raise Failure(f"{method}: {reply['error']}")
                return reply.get("result", {})

    def pump(self, seconds):
        """Takes in the events that come within the time."""
        end = time.monotonic() + seconds
        while (left := end - time.monotonic()) > 0:
            self._receive(left)

    def wait_event(self, method, timeout=30.0, session=None):
        end = time.monotonic() + timeout
        while True:
            for event in self.events:
                if event["method"] == method and (session is None or event.get("sessionId") == session):
                    self.events.remove(event)
                    return event["params"]
            if time.monotonic() > end:
                raise Failure(f"waited {timeout:.0f} s for {method}")
            self._receive(max(0.0, end - time.monotonic()))

    def new_page(self, width=1024, height=768, mobile=False, touch=False):
        """A fresh tab at the size of a screen (the desktop tests' 1024 x 768 unless told)."""
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        session = self.call("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        page = Page(self, session)
        self.pages[session] = page
        for domain in ("Page", "Runtime"):
            page.call(f"{domain}.enable")
        page.call("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1,
                  mobile=mobile)
        if touch:
            page.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        # A headless tab is never the focused window of a desktop; the page is told it is, as the
        # window a person types into is.
        page.call("Emulation.setFocusEmulationEnabled", enabled=True)
        return page


class Site:
    """The site served on a free port of the loopback for as long as it is open."""

    def __init__(self, folder):
        self.process = subprocess.Popen([os.path.join(ROOT, "scripts", "serve-site"), folder, "--port", "0"],
                                        stdout=subprocess.PIPE, text=True)
        line = self.process.stdout.readline()
        if not line.startswith("Serving "):
            raise Failure(f"the site was not served: {line!r}")
        self.url = line.split(" at ")[1].strip()

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.process.terminate()
        self.process.wait()


class AxNode:
    """A node of Chromium's accessibility tree: what a screen reader reads of an element."""

    def __init__(self, raw, nodes):
        self.raw = raw
        self.nodes = nodes
        self.role = raw.get("role", {}).get("value", "")
        # Text is no ARIA role: Chromium gives it one of its own.
        self.is_text = raw.get("role", {}).get("type") == "internalRole" and self.role == "StaticText"
        self.name = " ".join(str(raw.get("name", {}).get("value", "")).split())
        self.value = str(raw.get("value", {}).get("value", ""))
        self.properties = {p["name"]: p["value"].get("value") for p in raw.get("properties", [])}
        self.dom = raw.get("backendDOMNodeId")

    def children(self):
        return [self.nodes[c] for c in self.raw.get("childIds", []) if c in self.nodes]

    def walk(self):
        yield self
        for child in self.children():
            yield from child.walk()

    def find(self, role, name=None):
        return next((n for n in self.walk() if n.role == role and (name is None or n.name == name)), None)

    def texts(self):
        """What the texts under the node read, each whole."""
        if self.is_text and self.name:
            return [self.name]
        return [text for child in self.children() for text in child.texts()]


def ax_root(page):
    """The page's accessibility tree as a screen reader meets it, its ignored nodes left out."""
    raw = page.call("Accessibility.getFullAXTree")["nodes"]
    nodes = {}
    for node in raw:
        if not node.get("ignored"):
            nodes[node["nodeId"]] = AxNode(node, nodes)
    # The children of an ignored node belong to its nearest kept ancestor.
    parent_of = {c: n["nodeId"] for n in raw for c in n.get("childIds", [])}
    for node in raw:
        if node.get("ignored"):
            continue
        up = parent_of.get(node["nodeId"])
        while up is not None and up not in nodes:
            up = parent_of.get(up)
        if up is not None:
            kept = nodes[up].raw.setdefault("keptChildIds", [])
            kept.append(node["nodeId"])
    for node in nodes.values():
        node.raw["childIds"] = node.raw.get("keptChildIds", [])
    return next(n for n in nodes.values() if n.role == "RootWebArea")


def use(page, node, function="function() { this.click(); }"):
    """Does to the node's element what a screen reader does to use it: its default action, a click."""
    target = page.call("DOM.resolveNode", backendNodeId=node.dom)["object"]["objectId"]
    page.call("Runtime.callFunctionOn", objectId=target, functionDeclaration=function)


def window_titled(page, title, met=(), timeout=30.0):
    """The next visible window whose title holds the text, other than the windows met before."""
    found = []

    def probe():
        found[:] = [w for w in page.windows() if title in w["title"] and w["id"] not in met]
        return bool(found)

    end = time.monotonic() + timeout
    while not probe():
        if time.monotonic() > end:
            raise Failure(f"no window titled {title!r} (windows: {[w['title'] for w in page.windows()]})")
        page.browser.pump(0.05)
    return found[-1]


def run(test, browser=None):
    """Runs a test; on a failure keeps the evidence of the browser's newest page and exits 1."""
    try:
        test()
    except Failure as failure:
        print(f"FAIL: {failure}", flush=True)
        if browser and browser.pages:
            list(browser.pages.values())[-1].keep_evidence()
        sys.exit(1)
