#!/usr/bin/env bash
# Start-up of the program against a minimal Qt window built the same way: the time from
# starting each binary until its window is mapped on the X display, measured from outside by
# startup_watch, which then ends the program. The yardstick is the minimal window with one
# label, since any window that shows text loads fonts; the bare window is shown beside it.
# Runs alternate between them; the medians of RUNS runs each are compared. Needs an X display
# of its own (scripts/bench.sh runs it under scripts/with-xvfb.sh).
#   bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=$1
runs=${2:-15}
watch=$build/bench/startup_watch
program=$build/app/rucksack
minimal=$build/bench/minimal_window

for binary in "$watch" "$program" "$minimal"; do
    [[ -x "$binary" ]] || { echo "startup: $binary is not built" >&2; exit 1; }
done

# Both on the real X platform, with the same private runtime folder, nothing else set.
unset QT_QPA_PLATFORM
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime

# One start of each first, so that all meet warm caches alike.
"$watch" "$program" >/dev/null
"$watch" "$minimal" >/dev/null
"$watch" "$minimal" --text >/dev/null

program_us=()
minimal_us=()
text_us=()
for ((i = 0; i < runs; i++)); do
    program_us+=("$("$watch" "$program")")
    minimal_us+=("$("$watch" "$minimal")")
    text_us+=("$("$watch" "$minimal" --text)")
done

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
p=$(median "${program_us[@]}")
m=$(median "${minimal_us[@]}")
t=$(median "${text_us[@]}")
awk -v p="$p" -v m="$m" -v t="$t" -v n="$runs" 'BEGIN {
    printf "Start-up until the window is mapped, median of %d runs each:\n", n
    printf "  program %.1f ms, minimal Qt window %.1f ms, minimal window with one label %.1f ms\n", p / 1000, m / 1000, t / 1000
    printf "%-70s %6.2f  goal: at most 1.15\n", "Ratio: start-up / minimal window with a label", p / t
    printf "%-70s %6.2f\n", "Start-up: program / minimal window without text (loads no font)", p / m
}'
