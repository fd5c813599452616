#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# End to end with real input: starts the real executable on the running X display and plays its
# scenario (e2e/scenarios/PROGRAM, the steps are in e2e/scenarios/README.md): types and clicks as a
# user would (access keys included) with xdotool, and compares the parts of the window that show the
# results with reference images of those texts. Run by ctest on a display of its own:
#   e2e/e2e.sh PROGRAM BIN_DIR [--update]   (--update rewrites the reference images)
# Where BIN_DIR holds PROGRAM.exe, the Windows program runs under Wine ($SUITE_WINE, the command
# that runs it) and is compared with the references in e2e/references/wine, as Wine draws text.
set -euo pipefail
program=$1 bin=$2 update=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
shots=${SUITE_EVIDENCE_DIR:-$(mktemp -d)}
source "$here/lib/desktop.sh"

references="$here/references"
if [ -f "$bin/$program.exe" ]; then
    references="$here/references/wine"
    $SUITE_WINE "$bin/$program.exe" &
    pid=$!
    on_exit '$SUITE_WINE --stop'
else
    "$bin/$program" &
    pid=$!
    on_exit 'kill "$pid" 2>/dev/null || true'
fi

window="" met=""
# window TITLE...: the next window whose title holds the words, focused as a desktop or a user's
# click would: no window manager activates a new one. The X server keeps the input that follows in
# order, so no key or click needs to wait for the one before it.
step_window() {
    # shellcheck disable=SC2086 # the windows met are words
    window=$(focused_window "$*" $met)
    met="$met $window"
}
step_client-size() {
    local size
    size=$(xwininfo -id "$window" | awk '/^ *Width:/ {w = $2} /^ *Height:/ {h = $2} END {print w "x" h}')
    [ "$size" = "${1}x$2" ] || { echo "$program: the window's client area is $size, not ${1}x$2"; exit 1; }
}
step_type() { xdotool type --delay 30 "$*"; }
step_key() { xdotool key "$@"; }
step_click() {
    local button=1
    case ${3:-} in right) button=3 ;; middle) button=2 ;; esac
    xdotool mousemove --window "$window" "$1" "$2" click $button
}
# look NAME X Y W H: the rectangle must come to look like e2e/references/PROGRAM-NAME.png once the
# program has drawn what the input asked for. A state the program reaches by itself (the light
# tree's green) is waited for: the check passes once it shows, and --update takes the picture once
# it has settled.
step_look() {
    local name=$1 reference="$references/$program-$1.png" differing=""
    local crop=("-crop" "${4}x${5}+${2}+${3}" "+repage")
    if [ "$update" = "--update" ]; then
        capture_settled "$window" "$reference" "${crop[@]}"
        echo "$program: wrote $reference (look at it)"
        return
    fi
    looks_right() {
        import -window "$window" "${crop[@]}" "$shots/$name.png"
        differing=$(compare -metric AE -fuzz 20% "$shots/$name.png" "$reference" null: 2>&1 || true)
        [[ "$differing" =~ ^[0-9] ]] && [ "${differing%%.*}" -le 25 ]
    }
    if ! wait_until 30 looks_right; then
        echo "$program: $name differs from its reference in $differing pixels (see $shots/$name.png)"
        exit 1
    fi
    echo "$program: $name as expected"
}
# printed TEXT...: the printer dialog (Qt's on Linux, Wine's under Wine) confirmed with Enter; the
# print service's PDF printer writes the job to its owner's PDF folder (or cups-pdf's spool folder),
# where a line of it must read as the text.
step_printed() {
    local started pdf
    lpstat -v SuitePDF >/dev/null 2>&1 ||
        { echo "SKIPPED: printing needs the print service and SuitePDF (scripts/print-service start)"; exit 77; }
    started=$(date '+%Y-%m-%d %H:%M:%S.%N')
    xdotool windowfocus --sync "$(window_named '^Print$')" key Return
    printed() {
        pdf=$(find "$HOME/PDF" /var/spool/cups-pdf -name '*.pdf' -newermt "$started" 2>/dev/null | head -n 1)
        [ -n "$pdf" ] && python3 "$here/lib/pdf_holds.py" "$pdf" "$*"
    }
    wait_until 60 printed "$@" || { echo "$program: no PDF with the line $* came from the printer"; exit 1; }
    echo "$program: the page printed to SuitePDF holds $* ($pdf)"
}

scenario="$here/scenarios/$program"
[ -f "$scenario" ] || { echo "no end-to-end scenario for $program"; exit 1; }
while read -r verb arguments; do
    # shellcheck disable=SC2086 # a step's arguments are words
    "step_$verb" $arguments
done < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$scenario")
