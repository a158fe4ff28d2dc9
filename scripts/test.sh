#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test

echo "== formatting"
scripts/format.sh --check

echo "== build and test"
cmake --preset default
cmake --build --preset default
ctest --preset default -j "$(nproc)"

# One optimised tree for the benchmark, package and README tests, built here once.
echo "== optimised build (build/release)"
scripts/release-build.sh

for extra in scripts/test-*.sh; do
    [[ -e "$extra" ]] || continue
    echo "== $extra"
    "$extra"
done
