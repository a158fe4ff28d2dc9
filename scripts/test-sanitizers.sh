#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (preset asan, in
# build/asan) and runs the whole test suite on it. The first report of either sanitizer ends
# its test with a failure; leaks are reported when a test program ends.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test

# The test preset sets ASAN_OPTIONS and UBSAN_OPTIONS for the tests; the build reads the test
# lists by running the test programs too, so the same options hold there.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
# Leaks inside third-party libraries (named there by library) are not reported.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"

cmake --preset asan
cmake --build --preset asan
ctest --preset asan -j "$(nproc)"
