// SPDX-License-Identifier: GPL-3.0-or-later
// Starts the page's program (the body's data-program) with Qt's loader: its windows are drawn in
// #screen, which stands for the screen, measured from the page's top-left corner. Where the program
// cannot run here (the page opened as a file, a browser without WebAssembly, a file that did not
// load), the page says so in words. When the program ends, the page is loaded again in its ended
// state, in which nothing of the program is left running, with a link that starts it again.
'use strict';
(() => {
    const program = document.body.dataset.program;
    const notice = document.getElementById('notice');
    const actions = document.getElementById('notice-actions');
    const say = (text, offerStart) => {
        document.getElementById('notice-text').textContent = text;
        actions.hidden = !offerStart;
        notice.hidden = false;
    };
    const again = 'Reload the page to try again.';

    const query = new URLSearchParams(location.search);
    if (query.has('ended')) {
        say(`${program} has ended.`, true);
        return;
    }
    if (query.has('stopped')) {
        say(`${program} stopped because of an error (${query.get('stopped')}).`, true);
        return;
    }
    if (location.protocol === 'file:') {
        say(`${program} cannot start from a page opened as a file: a browser loads a program only from a ` +
            `web server. Serve this folder with any web server (on the machine that built it, ` +
            `scripts/run --web does) and open the page from there.`, false);
        return;
    }
    if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
        say(`${program} needs a browser that runs WebAssembly, such as a current Chrome, Edge, Firefox or ` +
            `Safari; this browser does not, or has it turned off.`, false);
        return;
    }

    // A running program's end is a page of its own, so nothing of the program outlives it.
    let running = false;
    const leave = (state, value) => location.replace(`${program}.html?${state}=${encodeURIComponent(value)}`);
    const ended = status => leave('ended', status);
    const failed = reason => {
        // What emscripten adds for its developers is no help to a visitor.
        reason = reason.replace(/\s*Build with -sASSERTIONS.*$/s, '');
        if (running) {
            leave('stopped', reason);
        } else {
            say(`${program} could not be started: ${program}.wasm did not come from the web server, or ` +
                `this browser could not run it (${reason}). ${again}`, false);
        }
    };

    // The screen reader's switch comes first in the page; the program builds what a screen reader
    // reads of its windows once it is pressed, and keeps it up to date from then on.
    let instance = null;
    let screenReaderWanted = false;
    const screenReaderSwitch = document.getElementById('screen-reader');
    const enableScreenReader = () => {
        screenReaderSwitch.remove();
        instance.enableScreenReader();
    };
    screenReaderSwitch.addEventListener('click', () => {
        screenReaderWanted = true;
        if (instance) {
            enableScreenReader();
        }
    });

    // A press on a window is the program's alone. The browser's own reaction to it, moving the
    // keyboard's focus to where it was pressed, comes after the program has reacted, and would take
    // the keys from a message box that the press opened.
    document.getElementById('screen').addEventListener('mousedown', event => event.preventDefault(), true);

    // Zooming the page changes the visual viewport's scale, which the browser's Qt takes as a change
    // of the screen's pixel ratio without resizing its windows' canvases: a zoomed window would be
    // drawn at one scale over its drawing at another. Qt is shown the scale of an unzoomed page, and
    // the browser zooms the windows' pictures as it zooms the rest of the page.
    const viewport = window.visualViewport;
    if (viewport) {
        const unzoomed = new Proxy(viewport, {
            get: (target, key) => {
                if (key === 'scale') {
                    return 1;
                }
                const value = Reflect.get(target, key, target);
                return typeof value === 'function' ? value.bind(target) : value;
            },
        });
        Object.defineProperty(window, 'visualViewport', {value: unzoomed, configurable: true});
    }

    const script = document.createElement('script');
    script.src = `${program}.js`;
    script.onerror = () => say(`${program} could not be loaded: ${program}.js did not come from the web server. ${again}`, false);
    script.onload = async () => {
        try {
            instance = await qtLoad({
                qt: {
                    entryFunction: window[`${program}_entry`],
                    containerElements: [document.getElementById('screen')],
                    onLoaded: () => {
                        running = true;
                        notice.hidden = true;
                    },
                    onExit: exit => exit.crashed ? failed(exit.text || 'no reason given') : ended(exit.code ?? 0),
                },
                programEnded: ended,
            });
            if (screenReaderWanted) {
                enableScreenReader();
            }
        } catch (error) {
            failed(error?.message || String(error));
        }
    };
    document.head.appendChild(script);
})();
