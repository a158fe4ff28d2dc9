#!/usr/bin/env bash
# Keeps the benchmark command working: runs, from the shared optimised tree (build/release, made
# by scripts/release-build.sh, the same sources and flags as scripts/bench.sh's build/bench),
# every benchmark once briefly and the start-up comparison with a few starts. It checks that
# they run and print their ratios; the figures of so short a run mean nothing, and no time
# is judged.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/release-build.sh

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
{
    QT_QPA_PLATFORM=offscreen build/release/bench/rucksack_bench --benchmark_min_time=0.01 &&
        scripts/with-xvfb.sh -s "-screen 0 1280x1024x24" bench/startup.sh build/release 3
} >"$log" 2>&1 || status=$?

# Every ratio and figure with a goal must have been measured, none left out.
expected=(
    "Ratio: engine step / ideal step (200)"
    "Ratio: Naechste Generation (200) in the window / engine step + chart"
    "Ratio: optimale Auswahl in the window / branch-free floor"
    "Ratio: selection linear / prefix (200)"
    "Ratio: lab step / engine step (200)"
    "Ratio: lab step / engine step (200, 50 items)"
    "Ratio: lab step with elitism 1 and tournament 3 / lab step (200)"
    "Ratio: thread efficiency (8 threads)"
    "Ratio: thread efficiency (8 threads, 50 items)"
    "Ratio: study on the default threads / study on 1 thread (4000 runs, population 10)"
    "Ratio: lab study per evaluation / engine step per evaluation (200)"
    "lab memory:"
    "Ratio: report / study (default study)"
    "Ratio: solve 50 items / solve 10 items"
    "solve: 100 published 50-item instances:"
    "report: 500 settings:"
    "Ratio: start-up / minimal window with a label"
    "click on a cell holding 1 MB:"
    "key in a cell holding 1 MB:"
    "key in a field given 1 MB:"
    "click on a field given 1 MB:"
    "repaint with 1 MB in a cell and given to a field:"
)
# (The whole of grep's output is read: with pipefail, grep -q could end the pipe early.)
absent=()
for label in "${expected[@]}"; do
    if ! grep -F "$label" "$log" | grep 'goal' >/dev/null; then
        absent+=("$label")
    fi
done
# Thread ratios say "not measured here" where the machine lacks idle cores; none may be
# left out of the run.
missing=$(grep -c 'not measured in this run' "$log" || true)
if [[ $status -ne 0 || ${#absent[@]} -ne 0 || $missing -ne 0 ]]; then
    cat "$log" >&2
    [[ ${#absent[@]} -eq 0 ]] || printf 'ratio not printed: %s\n' "${absent[@]}" >&2
    echo "the benchmarks failed (exit code $status, ${#absent[@]} of ${#expected[@]} ratios" \
        "not printed, $missing not measured)" >&2
    echo "bench: 0 passed, 1 failed"
    exit 1
fi
grep -E '^(Ratio|Start-up|click on|key in|repaint with)' "$log"
echo "bench: 1 passed, 0 failed"
