# SPDX-License-Identifier: GPL-3.0-or-later
"""The site as a visitor meets it: the index page lists the five programs with their icons, names
and the descriptions the README gives, each link opens its program's page, which draws the program's
first window and runs isolated (a clock of microseconds). Where the program cannot run, the page says
so in words: opened as a file, in a browser without WebAssembly, when its script or its wasm does
not load; a wasm served without its type still runs. Run by ctest:

    python3 e2e/browser/site.py SITE_DIR
"""
import json
import os
import re
import sys

from devtools import NOTICE_JS, ROOT, Browser, Failure, Site, run, window_titled

SITE = os.path.abspath(sys.argv[1])
PROGRAMS = ["Vellarin", "Carrowen", "Sumbrelt", "pressure", "Quillon"]


def first_window_title(program):
    """The title of the program's first window, as its scenario names it."""
    for line in open(os.path.join(ROOT, "e2e", "scenarios", program)):
        words = line.split("#")[0].split()
        if words[:1] == ["window"]:
            return " ".join(words[1:])
    raise Failure(f"the scenario of {program} names no window")


def readme_description(program):
    readme = open(os.path.join(ROOT, "README.md")).read()
    found = re.search(rf"\n### {program}[^\n]*\n((?:[^\n]+\n)+)", readme)
    return " ".join(found.group(1).split())


def says(page, words, what):
    try:
        page.wait_for(f"({NOTICE_JS}).includes({json.dumps(words)})", f"the page to say {words!r}")
    except Failure:
        raise Failure(f"{what}: the page says {page.evaluate(NOTICE_JS)!r}, not {words!r}")
    text = page.evaluate(NOTICE_JS)
    if page.windows():
        raise Failure(f"{what}: a window is drawn all the same")
    print(f"ok: {what}: {text}")


def index_and_pages(browser, url):
    page = browser.new_page()
    page.open(url)
    entries = page.wait_for("""document.readyState === 'complete' &&
        [...document.querySelectorAll('.programs li')].map(li => ({
            name: li.querySelector('.name').textContent, href: li.querySelector('a').getAttribute('href'),
            icon: li.querySelector('img').complete && li.querySelector('img').naturalWidth > 0,
            text: li.querySelector('p').textContent}))""", "the index page")
    if len(entries) != len(PROGRAMS):
        raise Failure(f"the index lists {len(entries)} programs")
    for program, entry in zip(PROGRAMS, entries):
        if (entry["name"], entry["href"], entry["icon"]) != (program, f"{program}.html", True):
            raise Failure(f"the index's entry for {program} is {entry}")
        if " ".join(entry["text"].split()) != readme_description(program):
            raise Failure(f"{program}'s description on the index is not the README's: {entry['text']!r}")
    print("ok: the index lists the five programs with their icons and the README's descriptions")
    for program in PROGRAMS:
        page.open(url)
        link = page.wait_for(f"""(() => {{ const a = document.querySelector('a[href="{program}.html"]');
            if (!a) return null; a.scrollIntoView({{block: 'center'}}); const r = a.getBoundingClientRect();
            return {{x: r.left + r.width / 2, y: r.top + r.height / 2}}; }})()""", f"the link to {program}")
        page.click(link["x"], link["y"])
        title = first_window_title(program)
        window_titled(page, title)
        if not page.evaluate("crossOriginIsolated && performance.now() % 0.1 !== 0"):
            raise Failure(f"{program}'s page is not isolated, so its clock reads only to 0.1 ms")
        print(f"ok: the link opens {program}, which draws its window {title!r}, isolated")


def fallbacks(browser, url):
    page = browser.new_page()
    page.open(f"file://{SITE}/Carrowen.html")
    says(page, "web server", "opened as a file")

    # The browser's own network stands in for a server that fails a file, or sends it with another
    # type, every time it is asked.
    def fail(page, request, failure):
        if "errorReason" in failure:
            page.call("Fetch.failRequest", requestId=request["requestId"], **failure)
        else:
            page.call("Fetch.fulfillRequest", requestId=request["requestId"], body="", **failure)

    def mislabel(page, request, _):
        headers = [h for h in request["responseHeaders"] if h["name"].lower() != "content-type"]
        page.call("Fetch.continueResponse", requestId=request["requestId"], responseCode=request["responseStatusCode"],
                  responseHeaders=headers + [{"name": "Content-Type", "value": "application/octet-stream"}])

    for file, answer, stage, failure, words in (
            ("Carrowen.js", fail, "Request", {"errorReason": "ConnectionRefused"}, "Carrowen.js did not come"),
            ("Carrowen.wasm", fail, "Request", {"responseCode": 404}, "could not be started"),
            ("Carrowen.wasm", mislabel, "Response", None, None)):
        page = browser.new_page()
        page.call("Fetch.enable", patterns=[{"urlPattern": f"*{file}", "requestStage": stage}])
        page.open(f"{url}Carrowen.html", loaded=False)

        def answered():
            for event in [e for e in browser.events if e["method"] == "Fetch.requestPaused"]:
                browser.events.remove(event)
                answer(page, event["params"], failure)
            if words:
                return page.evaluate(f"({NOTICE_JS}).includes({json.dumps(words)})")
            return page.windows()

        page.wait_for_condition(answered, f"the page when {file} is served so")
        if words:
            says(page, words, f"{file} does not load")
        else:
            window_titled(page, first_window_title("Carrowen"))
            print("ok: a wasm served without the WebAssembly type still runs")


def main():
    with Site(SITE) as served:
        with Browser() as browser:
            run(lambda: index_and_pages(browser, served.url), browser)
            run(lambda: fallbacks(browser, served.url), browser)
            # A browser that runs no WebAssembly (as Safari's Lockdown Mode, or a browser with its
            # JavaScript compiler turned off, has no WebAssembly object).
            page = browser.new_page()
            page.call("Page.addScriptToEvaluateOnNewDocument", source="delete globalThis.WebAssembly;")
            page.open(f"{served.url}Carrowen.html")
            run(lambda: says(page, "WebAssembly", "a browser without WebAssembly"), browser)
    print("all passed")


if __name__ == "__main__":
    main()
