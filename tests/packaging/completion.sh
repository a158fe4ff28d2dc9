#!/usr/bin/env bash
# Completion of rucksack-lab in bash, as Tab meets it: the line typed so far and the cursor at
# its end handed to the completion function, its answers compared with what the program's
# help and the folder offer.
#   completion.sh RUCKSACK_LAB COMPLETION_SCRIPT
set -uo pipefail
lab=$1
# shellcheck source=/dev/null
source "$2"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir study part-0 part-1
touch table.csv tables.json

failed=0
# completes LINE EXPECTED...: Tab at the end of "rucksack-lab LINE" offers exactly EXPECTED.
completes() {
    local typed=$1
    shift
    COMP_LINE="$lab $typed"
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _rucksack_lab
    local got expected
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | xargs)
    expected=$(printf '%s\n' "$@" | sort | xargs)
    if [[ "$got" != "$expected" ]]; then
        echo "completion of '$typed': '$got', expected '$expected'" >&2
        failed=$((failed + 1))
    fi
}

# The commands and each command's options, as the help names them.
mapfile -t commands < <(_rucksack_lab_help_words "$lab")
mapfile -t run_options < <(_rucksack_lab_help_words "$lab" run)
mapfile -t solve_options < <(_rucksack_lab_help_words "$lab" solve)
[[ " ${commands[*]} " == *" run "* && " ${run_options[*]} " == *" --population "* ]] ||
    { echo "the help of $lab names no run or no --population" >&2; exit 1; }

completes "" "${commands[@]}" --help --version
completes "ru" run
completes "run --" "${run_options[@]}"
completes "solve --" "${solve_options[@]}"
completes "run --po" --population
completes "run --runs 5 --gen" --generations
completes "run --table " default press: random: gen: file:
completes "run --table ra" random:
completes "run --table g" gen:
completes "solve --table file:tab" table.csv tables.json
completes "run --out st" study
completes "merge --out study p" part-0 part-1
completes "solve --capacity " # a number: nothing to offer

if [[ $failed -gt 0 ]]; then
    echo "completion: $failed cases failed" >&2
    exit 1
fi
echo "completion: commands, options, tables and folders offered as typed"
