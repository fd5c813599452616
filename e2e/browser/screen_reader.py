# SPDX-License-Identifier: GPL-3.0-or-later
"""The five programs as a screen reader meets them in the browser: the page's switch is the first
thing it meets; pressed, each window is read as the desktop's accessibility bus reads it (windows by
their captions, boxes, buttons, options, lists and menu items by their names, labels by the text they
show), checked in Chromium's accessibility tree, and the programs are used through that tree alone:
values typed into boxes, options and units chosen, buttons and menu items pressed, results read
back. Run by ctest:

    python3 e2e/browser/screen_reader.py SITE_DIR [PROGRAM...]   (all five unless named)
"""
import sys

from devtools import Browser, Failure, Site, ax_root, run, use, window_titled

CONTROLS = {"button", "radio", "checkbox", "textbox", "combobox", "option", "menuitem", "listitem"}
WINDOWS = {"region", "dialog", "alertdialog"}


def windows(root):
    return [n for n in root.walk() if n.role in WINDOWS]


def wait_for(page, probe, what):
    """Asks the tree again until the probe finds what it looks for."""
    return page.wait_for_condition(lambda: probe(ax_root(page)), what)


def need(page, role, name, within=None):
    def probe(root):
        scope = within(root) if within else root
        return scope and scope.find(role, name)
    return wait_for(page, probe, f"a {role} named {name!r}")


def reads(page, text):
    return wait_for(page, lambda root: text in root.texts(), f"the text {text!r}")


def type_into(page, box, text):
    """Typed as a reader's user types into a box: the box focused, its text chosen and typed over."""
    page.call("DOM.focus", backendNodeId=box.dom)
    page.key("ctrl+a")
    page.call("Input.insertText", text=text)


def open_with_reader(browser, url, program, title):
    page = browser.new_page()
    page.open(f"{url}{program}.html")
    window_titled(page, title)
    root = ax_root(page)
    first = next(n for n in root.walk() if n.role in CONTROLS | WINDOWS | {"link"})
    if (first.role, first.name) != ("button", "Enable screen reader"):
        raise Failure(f"{program}: a reader meets the {first.role} {first.name!r} before the page's switch")
    use(page, first)
    wait_for(page, lambda root: [w for w in windows(root) if w.name == " ".join(title.split())],
             f"{program}'s window read as {title!r}")
    print(f"ok: {program}: the switch comes first; pressed, the window {title!r} is read")
    return page


def audit(page, program):
    """Lists every window and control with its role and name, and checks each is named."""
    root = ax_root(page)
    for window in windows(root):
        print(f"  {window.role}: {window.name!r}")
        if not window.name:
            raise Failure(f"{program}: a {window.role} has no name")
        for node in window.walk():
            if node.role in CONTROLS:
                print(f"    {node.role}: {node.name!r}" + (f" = {node.value!r}" if node.value else ""))
                if not node.name:
                    raise Failure(f"{program}: a {node.role} in {window.name!r} has no name")
        texts = window.texts()
        print(f"    texts: {texts}")


def carrowen(page):
    audit(page, "Carrowen")
    use(page, need(page, "radio", "Option Piston Speed"))
    reads(page, "Enter Max Revs")
    type_into(page, need(page, "textbox", "Rod length or maximum revs"), "7000")
    type_into(page, need(page, "textbox", "Crank stroke or stroke length"), "86")
    use(page, need(page, "button", "Calculate"))
    reads(page, "Maximum piston speed in ft per min is, 3772.166")
    print("ok: Carrowen: piston speed chosen, revs and stroke typed, calculated and read")


def quillon(page):
    audit(page, "Quillon")
    type_into(page, need(page, "textbox", "Enter R/P/M Here"), "6000")
    use(page, need(page, "radio", "Option 1 Calculate Primary Exhaust Lengths"))
    use(page, need(page, "button", "Calculate"))
    reads(page, "34.ins")
    print("ok: Quillon: the primary length for 6000 revs reads 34.ins")


def pressure(page):
    audit(page, "pressure")
    type_into(page, need(page, "textbox", "From value"), "1")
    units = need(page, "combobox", "To unit")
    names = [n.name for n in units.walk() if n.role == "option"]
    if len(names) != 11:
        raise Failure(f"pressure: the To unit list reads {names}, not eleven units")
    # Chosen as a reader's user chooses in a list: from the keyboard, the list focused.
    page.call("DOM.focus", backendNodeId=units.dom)
    for _ in range(names.index("PSI") - names.index(units.value)):
        page.key("Down")
    wait_for(page, lambda root: root.find("combobox", "To unit").value == "PSI", "PSI to be the To unit")
    use(page, need(page, "button", "Calculate"))
    wait_for(page, lambda root: root.find("textbox", "To value").value == "14.696", "1 atmosphere in PSI")
    print("ok: pressure: 1 atmosphere reads 14.696 PSI, the unit chosen from the list")
    # A message box opened through the reader is read and closed through it, and the program goes on.
    type_into(page, need(page, "textbox", "From value"), "abc")
    use(page, need(page, "button", "Calculate"))
    box = wait_for(page, lambda root: next((w for w in windows(root) if w.role in ("alertdialog", "dialog")), None),
                   "the message box")
    print(f"  message: {box.role} {box.name!r}: {box.texts()}")
    use(page, need(page, "button", "OK", lambda root: next((w for w in windows(root) if w.role == box.role), None)))
    wait_for(page, lambda root: not any(w.role == box.role for w in windows(root)), "the message box to close")
    if ax_root(page).find("textbox", "From value").value != "abc":
        raise Failure("pressure: the text typed did not stay after the message")
    print("ok: pressure: the type mismatch is read in a message box, which OK closes; the text stays")


def sumbrelt(page):
    audit(page, "Sumbrelt")
    def rows(root):
        records = root.find("list", "Records")
        return records and [n.name for n in records.children() if n.role == "listitem"]

    expected = ["Bore Size: 86, Stroke Length: 86, Cylinders: 4, Cubic Capacity: 1998.49cc",
                "Bore Size: 100, Stroke Length: 100, Cylinders: 1, Cubic Capacity: 785.50cc"]
    for bore, stroke, cylinders, result in (("86", "86", "4", "1998.49cc"), ("100", "100", "1", "785.50cc")):
        type_into(page, need(page, "textbox", "Bore Size"), bore)
        type_into(page, need(page, "textbox", "Stroke Length"), stroke)
        type_into(page, need(page, "textbox", "Cylinders"), cylinders)
        use(page, need(page, "button", "Calculate"))
        reads(page, result)
        # A button pressed through a reader clicks as a press does, a moment later.
        posted = (rows(ax_root(page)) or []) + [expected[len(rows(ax_root(page)) or [])]]
        use(page, need(page, "button", "Print"))
        wait_for(page, lambda root: rows(root) == posted, f"the record list to read {posted}")
    audit(page, "Sumbrelt")
    records = lambda root: next((w for w in windows(root) if w.name == "Cubic Capacity Records"), None)
    use(page, need(page, "menuitem", "Print", records))
    page.wait_for("window.suitePrints === 1", "File > Print to ask the browser to print")
    use(page, need(page, "menuitem", "Clear Records", records))
    wait_for(page, lambda root: rows(root) == [], "the cleared record list to read empty")
    print("ok: Sumbrelt: two records read as a list under their headings; File > Print prints, Clear Records empties it")


def vellarin(page):
    audit(page, "Vellarin")
    type_into(page, need(page, "textbox", "Please enter you vehicle weight in lbs.:"), "6000")
    type_into(page, need(page, "textbox", "Please enter you vehicle horse power:"), "50")
    use(page, need(page, "button", "Calculate ET"))
    reads(page, "Estimated 1/4 mile time: 28.71 sec.")
    use(page, need(page, "button", "Info About Vellarin"))
    wait_for(page, lambda root: len(windows(root)) == 2, "the info window")
    audit(page, "Vellarin")
    info = lambda root: windows(root)[-1]
    use(page, need(page, "button", "OK", info))
    wait_for(page, lambda root: len(windows(root)) == 1, "OK to close the info window")
    use(page, need(page, "button", "Start Vellarin"))
    reads(page, "Light-Tree Reflex Timer")
    audit(page, "Vellarin")
    lamps = [n.name for n in ax_root(page).walk() if n.role == "image" and n.name.endswith(("ON", "OFF"))]
    if len(lamps) != 28 or lamps.count("REDOFF") != 12:
        raise Failure(f"Vellarin: the 28 lamps read {lamps}")
    print("ok: Vellarin: estimated, the info window opened and closed, and the light tree's lamps read their images")


def main():
    with Site(sys.argv[1]) as served, Browser() as browser:
        chosen = sys.argv[2:]
        for program, title, scenario in (("Carrowen", "ROD TO CRANK RATIO AND PISTON SPEED CALCULATIONS", carrowen),
                                         ("Quillon", "TO CALCULATE YOUR INLET AND EXHAUSTS LENGHTS", quillon),
                                         ("pressure", "Pressure Converter", pressure),
                                         ("Sumbrelt", "CUBIC / CAPACITY / CALCULATION", sumbrelt),
                                         ("Vellarin", "Vellarin", vellarin)):
            if chosen and program not in chosen:
                continue

            def play():
                page = open_with_reader(browser, served.url, program, title)
                page.evaluate("window.suitePrints = 0; window.print = () => { window.suitePrints += 1; };")
                scenario(page)
            run(play, browser)
    print("all passed")


if __name__ == "__main__":
    main()
