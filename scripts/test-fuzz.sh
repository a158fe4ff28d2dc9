#!/usr/bin/env bash
# Builds the fuzz targets (preset fuzz, clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer, in build/fuzz) and fuzzes the number conversion for a bounded
# time, starting from the committed seed corpus. Any fault or sanitizer report fails.
#   scripts/test-fuzz.sh [SECONDS]      (60 unless given)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
seconds=${1:-60}

cmake --preset fuzz
cmake --build --preset fuzz

# libFuzzer adds what it finds to its first corpus folder: work on a copy in the build tree
# so that the committed seeds stay as they are; a folder of its own for each run.
mkdir -p build/fuzz/run
work=$(mktemp -d build/fuzz/run/convert.XXXXXX)
mkdir -p "$work/corpus" "$work/artifacts"
cp fuzz/corpus/convert/* "$work/corpus/"

status=0
build/fuzz/fuzz/convert_fuzz -max_total_time="$seconds" -max_len=512 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" \
    >"$work/log" 2>&1 || status=$?

runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
grep -E '^(#[0-9]+[[:space:]]+DONE|Done [0-9]+ runs)' "$work/log" || true
if [[ $status -ne 0 || -z "$runs" ]]; then
    tail -n 60 "$work/log" >&2
    echo "convert_fuzz failed (exit code $status); the input is in $work/artifacts" >&2
    echo "fuzz: 0 passed, 1 failed"
    exit 1
fi
rm -rf "$work"
echo "convert_fuzz: $runs inputs run in $seconds s, no fault, no sanitizer report"
echo "fuzz: 1 passed, 0 failed"
