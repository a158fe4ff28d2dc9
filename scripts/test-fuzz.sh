#!/usr/bin/env bash
# Builds the fuzz targets (preset fuzz, clang's libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer, in build/fuzz) and fuzzes each for a bounded time, starting from
# its committed seed corpus: the number conversion, the lab's table file reader and the readers
# of a study folder's files that merge and the report share. As many fuzz side by side as there
# are cores, each on one core. Any fault or sanitizer report fails.
#   scripts/test-fuzz.sh [SECONDS]      (60 for each target unless given)
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
seconds=${1:-60}

# Each target and the corpus it starts from. Only these are built: each compiles the code it
# exercises itself, with the fuzzer's instrumentation.
targets=(convert_fuzz:convert table_file_fuzz:table study_files_fuzz:study)
cmake --preset fuzz
cmake --build --preset fuzz --target "${targets[@]%%:*}"

# fuzz TARGET CORPUS: fuzzes TARGET for the time given; says what it ran or why it failed.
fuzz() {
    local target=$1 corpus=$2 work status=0 runs
    # libFuzzer adds what it finds to its first corpus folder: work on a copy in the build
    # tree so that the committed seeds stay as they are; a folder of its own for each run.
    work=$(mktemp -d "build/fuzz/run/$corpus.XXXXXX")
    mkdir -p "$work/corpus" "$work/artifacts"
    cp "fuzz/corpus/$corpus"/* "$work/corpus/"
    "build/fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=512 -timeout=10 \
        -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" \
        >"$work/log" 2>&1 || status=$?
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log")
    grep -E '^(#[0-9]+[[:space:]]+DONE|Done [0-9]+ runs)' "$work/log" || true
    if [[ $status -ne 0 || -z "$runs" ]]; then
        tail -n 60 "$work/log"
        echo "$target failed (exit code $status); the input is in $work/artifacts"
        return 1
    fi
    rm -rf "$work"
    echo "$target: $runs inputs run in $seconds s, no fault, no sanitizer report"
}

# Each target fuzzes on one core for the whole time, as many side by side as there are cores;
# what each says is shown in this order once all are done.
mkdir -p build/fuzz/run
reports=$(mktemp -d build/fuzz/run/reports.XXXXXX)
for entry in "${targets[@]}"; do
    while [[ $(jobs -rp | wc -l) -ge $(nproc) ]]; do
        wait -n || true
    done
    target=${entry%%:*}
    (
        status=0
        fuzz "$target" "${entry#*:}" >"$reports/$target" 2>&1 || status=$?
        echo "$status" >"$reports/$target.status"
    ) &
done
wait

passed=0
failed=0
for entry in "${targets[@]}"; do
    target=${entry%%:*}
    if [[ $(cat "$reports/$target.status" 2>/dev/null) == 0 ]]; then
        cat "$reports/$target"
        passed=$((passed + 1))
    else
        cat "$reports/$target" >&2
        failed=$((failed + 1))
    fi
done
rm -rf "$reports"

echo "fuzz: $passed passed, $failed failed"
[[ $failed -eq 0 ]]
