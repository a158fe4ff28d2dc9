#!/usr/bin/env bash
# Makes docs/report.png, the README's picture of a report: the default study over five
# population sizes, run by rucksack-lab, its report.html opened in headless Chromium at a
# common window width, the top of the page (the study, its results and the first plot).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test

cmake --preset default
cmake --build --preset default --target rucksack-lab

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Run as a reader would type it (the report shows the command), in German, the program's
# language, whatever this machine's locale.
lab_folder=$PWD/build/default/lab
(cd "$work" && PATH="$lab_folder:$PATH" LC_ALL=C rucksack-lab run --population 10,25,50,100,200 \
    --out study --quiet >/dev/null)
# Chromium refuses to start as root with its sandbox; a user's run keeps it.
sandbox=()
[[ $(id -u) -eq 0 ]] && sandbox=(--no-sandbox)
chromium --headless "${sandbox[@]}" --disable-gpu --no-first-run --hide-scrollbars \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$work/profile" --force-device-scale-factor=1 --window-size=1280,1820 \
    --screenshot="$work/report.png" "file://$work/study/report.html" 2>/dev/null
cp "$work/report.png" docs/report.png
echo "docs/report.png: $(du -k docs/report.png | cut -f1) KB"
