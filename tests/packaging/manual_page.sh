#!/usr/bin/env bash
# The manual page made at build time shows every command of rucksack-lab that its help names,
# each in a section of its own with every option of that command's help; solve, run, replay
# and merge are among them.
#   manual_page.sh RUCKSACK_LAB MANUAL_PAGE BASH_COMPLETION
set -euo pipefail
lab=$1
manual=$2
# The commands and options are read from the help as the completion reads them.
# shellcheck source=/dev/null
source "$3"

fail() {
    echo "manual page: $*" >&2
    exit 1
}

# The page as man shows it, one line a line (no hyphenation, no justification).
page=$(MANWIDTH=200 MAN_KEEP_FORMATTING= man --nh --nj -l "$manual" 2>&1) ||
    fail "man -l $manual failed: $page"
mapfile -t commands < <(_rucksack_lab_help_words "$lab")
for needed in solve run replay merge; do
    printf '%s\n' "${commands[@]}" | grep -qx "$needed" ||
        fail "the help of $lab does not name the command $needed: ${commands[*]}"
done

missing=()
for command in "${commands[@]}"; do
    # The command's own section: its name alone on a line, then its help up to the next one.
    section=$(awk -v name="$command" '
        $0 ~ "^   " name "$" { inside = 1; next }
        inside && /^   [a-z][a-z-]*$/ { exit }
        inside && /^[A-Z]/ { exit }
        inside { print }' <<<"$page")
    if [[ -z $section ]]; then
        missing+=("the section of '$command'")
        continue
    fi
    while read -r option; do
        grep -qF -- "$option" <<<"$section" || missing+=("$option of '$command'")
    done < <(_rucksack_lab_help_words "$lab" "$command")
done
if [[ ${#missing[@]} -gt 0 ]]; then
    printf '  %s\n' "${missing[@]}" >&2
    fail "$manual lacks what the help of $lab shows"
fi
echo "manual page: ${#commands[@]} commands (${commands[*]}), each with every option of its help"
