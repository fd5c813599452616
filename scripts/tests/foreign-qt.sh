#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/foreign-qt when a step fails, with apt and dpkg stood in for: it says so and names its log,
# and a build that another Qt version left part-way is not resumed for this one.
set -euo pipefail
fake=$(mktemp -d)
trap 'rm -rf "$fake"' EXIT
printf '#!/bin/sh\ncase "$*" in *Version*) cat %s/version ;; *) echo install ok installed ;; esac\n' "$fake" >"$fake/dpkg-query"
printf '#!/bin/sh\nexit 100\n' >"$fake/apt-get"
chmod +x "$fake/dpkg-query" "$fake/apt-get"
run() { echo "$1" >"$fake/version"; PATH=$fake:$PATH XDG_CACHE_HOME=$fake/cache "$(dirname "$0")/../foreign-qt" windows 2>&1 || true; }

said=$(run 6.4.2+dfsg-1)
[[ $said == *"Building Qt for Windows failed; the log is"* ]] || { echo "FAIL: a failed fetch went unreported: $said"; exit 1; }
for work in "$fake"/cache/dragstrip-workshop/*work*/; do mkdir -p "$work/build" && : >"$work/build/build.ninja"; done
said=$(run 6.8.2+dfsg-1)
grep -q "fetching Debian's qt6-base 6.8.2" "${said##*the log is }" || { echo "FAIL: 6.8.2 did not start afresh: $said"; exit 1; }
echo "ok: a failed step names its log, and another version's work is left alone"
