#!/usr/bin/env bash
# Configures and builds the one optimised tree, build/release (the release preset with the
# benchmarks): the program, the lab and the benchmarks. The benchmark, package and README tests
# all use it, so that CI builds it once: scripts/test.sh builds it before them, and each of them
# calls this again, which finds nothing left to build. The test programs, which the Debug and
# sanitizer trees build and run, are left out here, where nothing would run them.
#   scripts/release-build.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
scripts/deps.sh bench
cmake --preset release -DRUCKSACK_BENCHMARKS=ON -DRUCKSACK_TESTS=OFF >/dev/null
cmake --build --preset release
