#!/usr/bin/env bash
# Builds the fuzz targets (preset fuzz, clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer, in build/fuzz) and fuzzes each for a bounded time, starting from
# its committed seed corpus: the number conversion, the lab's table file reader and the readers
# of a study folder's files that merge and the report share. Any fault
# or sanitizer report fails.
#   scripts/test-fuzz.sh [SECONDS]      (60 for each target unless given)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
seconds=${1:-60}

cmake --preset fuzz
cmake --build --preset fuzz

passed=0
failed=0
# fuzz TARGET CORPUS
fuzz() {
    local target=$1 corpus=$2 work status=0 runs
    # libFuzzer adds what it finds to its first corpus folder: work on a copy in the build
    # tree so that the committed seeds stay as they are; a folder of its own for each run.
    mkdir -p build/fuzz/run
    work=$(mktemp -d "build/fuzz/run/$corpus.XXXXXX")
    mkdir -p "$work/corpus" "$work/artifacts"
    cp "fuzz/corpus/$corpus"/* "$work/corpus/"
    "build/fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=512 -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" \
        >"$work/log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
    grep -E '^(#[0-9]+[[:space:]]+DONE|Done [0-9]+ runs)' "$work/log" || true
    if [[ $status -ne 0 || -z "$runs" ]]; then
        tail -n 60 "$work/log" >&2
        echo "$target failed (exit code $status); the input is in $work/artifacts" >&2
        failed=$((failed + 1))
        return
    fi
    rm -rf "$work"
    echo "$target: $runs inputs run in $seconds s, no fault, no sanitizer report"
    passed=$((passed + 1))
}

fuzz convert_fuzz convert
fuzz table_file_fuzz table
fuzz study_files_fuzz study

echo "fuzz: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
