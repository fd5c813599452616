#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the build under Wine, in a Wine prefix of the build's own, never the
# user's, standing for DESKTOP: "windows11-dark" (Windows 11 with its apps in dark mode, drawn
# nowhere: the window tests, offscreen or on Windows' own platform) or "x11" (the Windows Wine
# reports by default, drawn on the X display in $DISPLAY: the desktop tests):
#   wine-emulator.sh PREFIX DESKTOP PROGRAM.exe [ARGUMENTS]
#   wine-emulator.sh PREFIX DESKTOP --start   (makes the prefix and starts Wine's services)
#   wine-emulator.sh PREFIX DESKTOP --stop    (ends every Wine process of the prefix, and waits)
# CMake runs the tests, and the discovery of the tests, through it; the wine fixture starts and
# stops the services around the tests.
set -eu
prefix=$1 desktop=$2
shift 2
export WINEPREFIX="$prefix" WINEDEBUG="${WINEDEBUG:--all}" WINEARCH=win64
[ "${1:-}" != --stop ] || { wineserver -k 2>/dev/null || true; exec wineserver -w; }
# Neither Mono nor Gecko is needed, and Wine would offer to download them. The window tests' Windows
# has no printer: Wine would list as its own those of the print service the Linux tests start.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
[ "$desktop" != windows11-dark ] || export CUPS_SERVER=/nonexistent/cups.sock
# Wine hands a program Qt's variables only under the prefix WINE, so that a Windows Qt does not take
# the Linux desktop's for its own.
for variable in $(env | sed -n 's/^\(QT_[A-Za-z0-9_]*\)=.*/\1/p'); do
    eval "export WINE$variable=\"\$$variable\""
done
export WINEQT_FORCE_STDERR_LOGGING=1
# Wine's server and services start with the first program and outlive it. Started here on their own,
# with no output of the caller's, they hold no pipe of ctest's open, and they stay up a minute after
# the last program ends so that the next one does not wait for them.
services_up() {
    for pid in $(pgrep -f 'system32.services\.exe' || true); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$prefix" && return 0
    done
    return 1
}
# The prefix made once for its desktop; without a display a program waits for a desktop that never
# comes, unless Wine is told to draw nowhere. The services then start again with the settings.
settings() {
    graphics=null
    [ "$desktop" != x11 ] || graphics=x11
    wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d "$graphics" /f
    [ "$desktop" = windows11-dark ] || return 0
    wine reg add 'HKCU\Software\Wine' /v Version /d win11 /f
    wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' /v AppsUseLightTheme /t REG_DWORD /d 0 /f
}
mkdir -p "$prefix"
(
    flock 9
    if ! services_up; then
        # Nor the lock: they would hold it for as long as they run.
        wineserver -p60 </dev/null >/dev/null 2>&1 9>&- || true # already up: nothing to do
        if [ "$(cat "$prefix/desktop" 2>/dev/null)" != "$desktop" ]; then
            wine wineboot --init </dev/null >>"$prefix/boot.log" 2>&1 9>&-
            settings </dev/null >>"$prefix/boot.log" 2>&1 9>&-
            echo "$desktop" >"$prefix/desktop"
            wineserver -k 9>&-
            wineserver -w 9>&-
            wineserver -p60 </dev/null >/dev/null 2>&1 9>&-
        fi
        wine wineboot --init </dev/null >>"$prefix/boot.log" 2>&1 9>&-
    fi
) 9>"$prefix.lock"
[ "${1:-}" != --start ] || exit 0
exec wine "$@"
