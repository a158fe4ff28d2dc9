#!/usr/bin/env bash
# Makes the README's pictures again from the real programs, so that they show what is there
# after a change:
#   docs/window.png  the window after "Erste Generation", taken by the real-window test in an
#                    X server of its own (a Release build, as scripts/run.sh starts it);
#   docs/report.png  the report of a study in headless Chromium (scripts/report-screenshot.sh).
# The pictures are written without time stamps: the same pixels give the same file.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
cmake --preset release >/dev/null
cmake --build --preset release --target rucksack

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
scripts/with-xvfb.sh -s "-screen 0 1280x1024x24 -dpi 96" \
    tests/window/real_window.sh build/release/app/rucksack "$work/window"
convert "$work/window/window.png" -strip -define png:exclude-chunk=date,time docs/window.png
echo "docs/window.png: $(identify -format '%wx%h' docs/window.png)"

if [[ -x scripts/report-screenshot.sh ]]; then
    scripts/report-screenshot.sh
fi
