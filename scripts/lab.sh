#!/usr/bin/env bash
# Installs what is missing, builds Rucksack-Labor and runs it with the arguments given, in the
# current folder, as the installed command rucksack-lab runs:   scripts/lab.sh run --out studie
# Standard output carries only what rucksack-lab prints; the build speaks on standard error.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

build() {
    cd "$here"
    scripts/deps.sh build
    cmake --preset release >/dev/null
    local log
    if ! log=$(cmake --build --preset release --target rucksack-lab 2>&1); then
        printf '%s\n' "$log"
        echo "scripts/lab.sh: building rucksack-lab failed" >&2
        return 1
    fi
}
(build) >&2
exec "$here/build/release/lab/rucksack-lab" "$@"
