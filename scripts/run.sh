#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh run
cmake --preset release >/dev/null
cmake --build --preset release --target rucksack

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
    echo "No display found: on a machine without one, start it in an X server of its own as  scripts/with-xvfb.sh scripts/run.sh" >&2
    exit 1
fi
exec build/release/app/rucksack
