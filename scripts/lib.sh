# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts: where the suite lives, installing its Debian packages, and saying when each
# step began.
suite_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# ensure_packages PART...: installs what is missing of the Debian packages the parts of
# scripts/packages/ list (run, tests, package-check, windows, clean-room), so each command installs
# only what it uses.
ensure_packages() {
    local package missing=() log
    for package in $(cd "$suite_root/scripts/packages" && cat "${@/%/.txt}" | grep -vE '^[[:space:]]*(#|$)' | sort -u); do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Some Debian packages the suite needs are missing. Install them with this command, then run again:"
        echo "  sudo apt-get install -y --no-install-recommends ${missing[*]}"
        exit 1
    fi
    echo "Installing the missing Debian packages: ${missing[*]}"
    log=$(mktemp)
    # Of apt's output, what the install costs (packages, download, disk), or all of it if it fails.
    if ! { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
        cat "$log" && rm -f "$log"
        exit 1
    fi
    grep -E '^([0-9]+ upgraded|Need to get|After this operation)' "$log" || true
    rm -f "$log"
}

# Each step says when it began, counted from the script's start, so a log shows where the time went.
step() { printf '\n== %s (at %d:%02d)\n' "$*" $((SECONDS / 60)) $((SECONDS % 60)); }

