#!/usr/bin/env bash
# Installs what is missing, builds the benchmarks in Release and runs them: the engine alone,
# the whole commands through the real window on Qt's offscreen platform, and the program's
# start-up against a minimal Qt window under Xvfb. Prints the figures and the ratios.
# Arguments go to the benchmark program (for example --benchmark_filter=Backtrack).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh bench

cmake --preset bench
cmake --build --preset bench

# Qt wants a private runtime folder; without one it warns.
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

echo "== machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
# The repetitions of all benchmarks in a random order, one after another: a ratio's two figures
# are then measured over the same stretch of time, so that the machine's speed drifting during
# the run (a shared or virtual machine's does, by half within minutes) moves both alike.
QT_QPA_PLATFORM=offscreen build/bench/bench/rucksack_bench --benchmark_repetitions=3 \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_color=false "$@"

echo
scripts/with-xvfb.sh -s "-screen 0 1280x1024x24" bench/startup.sh build/bench 15
