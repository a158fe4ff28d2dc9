#!/usr/bin/env bash
# Configures and builds the one optimised tree, build/release (the release preset with the
# benchmarks): the program, the lab, their tests and the benchmarks. The benchmark, package
# and README tests all use it, so that CI builds it once: scripts/test.sh builds it before
# them, and each of them calls this again, which finds nothing left to build.
#   scripts/release-build.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
scripts/deps.sh bench
cmake --preset release -DRUCKSACK_BENCHMARKS=ON >/dev/null
cmake --build --preset release
