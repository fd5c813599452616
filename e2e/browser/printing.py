# SPDX-License-Identifier: GPL-3.0-or-later
"""Sumbrelt's printing in the browser, with real browser input. Where the browser cannot print, File
> Print says "The form can't be printed." and the rows stay. A right-button press on Print counts
as a press, as on the desktop: the 26th brings the warning; it posts nothing, and the browser shows
no menu of its own for it. What the windows show is read as a screen reader reads it. Run by ctest:

    python3 e2e/browser/printing.py SITE_DIR
"""
import sys

from devtools import Browser, Failure, Site, ax_root, run, use, window_titled

CANNOT_PRINT = "The form can't be printed."
WARNING = "Max number of records entered for printing,To make a print out now click file then click print."


def message(root):
    """The open message box: its title and texts."""
    box = next((n for n in root.walk() if n.role in ("alertdialog", "dialog")), None)
    return box and (box.name, box.texts())


def rows(root):
    records = root.find("list", "Records")
    return records and [n.name for n in records.children() if n.role == "listitem"]


def main():
    with Site(sys.argv[1]) as served, Browser() as browser:
        page = browser.new_page()

        def printing():
            page.open(f"{served.url}Sumbrelt.html")
            calculator = window_titled(page, "CUBIC")
            use(page, ax_root(page).find("button", "Enable screen reader"))
            page.type("86")
            page.key("Tab")
            page.type("86")
            page.key("Tab")
            page.type("4")
            page.key("alt+c")
            page.key("alt+p")
            records = window_titled(page, "Cubic Capacity Records")
            posted = ["Bore Size: 86, Stroke Length: 86, Cylinders: 4, Cubic Capacity: 1998.49cc"]
            page.wait_for_condition(lambda: rows(ax_root(page)) == posted, "the record posted")

            # A browser that cannot print (some in-app browsers have no print) has no print function.
            page.evaluate("window.print = undefined")
            client = records["client"]
            page.click(client["x"] + 12, client["y"] + 8)  # File
            for key in ("Down", "Down", "Return"):  # its second item, Print
                page.key(key)
            said = page.wait_for_condition(lambda: message(ax_root(page)), "a message after File > Print")
            if said != ("Sumbrelt", [CANNOT_PRINT, "OK"]):
                raise Failure(f"File > Print where the browser cannot print said {said}")
            page.key("Return")
            page.wait_for_condition(lambda: not message(ax_root(page)), "Enter to close the message")
            if rows(ax_root(page)) != posted:
                raise Failure(f"the rows did not stay after the failed print: {rows(ax_root(page))}")
            print(f"ok: where the browser cannot print, File > Print says {CANNOT_PRINT!r} and the rows stay")

            # Right-button presses on Print, each seen by the page as the browser sees it.
            page.evaluate("""window.menus = [];
                addEventListener('contextmenu', event => menus.push(event.defaultPrevented));""")
            window = next(w for w in page.windows() if w["id"] == calculator["id"])
            x, y = window["client"]["x"] + 324, window["client"]["y"] + 176  # Print
            for press in range(1, 27):
                page.click(x, y, "right")
                said = page.wait_for_condition(lambda: message(ax_root(page)) or (press < 26 and "none"),
                                               f"right press {press}")
                if press < 26 and said != "none":
                    raise Failure(f"right press {press} on Print brought {said}")
            if said != ("Sumbrelt", [WARNING, "OK"]):
                raise Failure(f"the 26th press brought {said}, not the warning")
            page.key("Return")
            page.wait_for_condition(lambda: not message(ax_root(page)), "Enter to close the warning")
            menus = page.evaluate("menus")
            if len(menus) != 26 or not all(menus):
                raise Failure(f"the browser's own menu was not held back for the right presses: {menus}")
            if rows(ax_root(page)) != posted:
                raise Failure(f"right presses posted records: {rows(ax_root(page))}")
            print("ok: right presses on Print count; the 26th warns; none posts; the browser shows no menu of its own")

        run(printing, browser)
    print("all passed")


if __name__ == "__main__":
    main()
