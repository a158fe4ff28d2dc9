#!/usr/bin/env bash
# Writes the manual page of rucksack-lab from its own help: help2man takes the program's
# --help and --version, and a section with the help of each command that the help names is
# added (read from the help as the bash completion reads it).
#   packaging/lab-manual.sh RUCKSACK_LAB OUTPUT.1.gz BASH_COMPLETION
set -euo pipefail
lab=$1
output=$2
# shellcheck source=/dev/null
source "$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    echo "[BEFEHLE]"
    for command in $(_rucksack_lab_help_words "$lab"); do
        echo ".SS $command"
        echo ".nf"
        # Lines that begin with a dot or an apostrophe would be read as requests.
        "$lab" "$command" --help | sed -e 's/\\/\\e/g' -e "s/^\\([.']\\)/\\\\\\&\\1/"
        echo ".fi"
    done
} >"$work/commands.h2m"

help2man --locale=C.UTF-8 --no-info --no-discard-stderr --section=1 \
    --name="Studien des genetischen Algorithmus von Rucksack am exakten Optimum" \
    --include="$work/commands.h2m" --output="$work/rucksack-lab.1" "$lab"
# help2man knows the usage line only by the English word; before the German one the help's
# first line would run on into it, so it gets a paragraph of its own.
sed -i -e '/^\.SH DESCRIPTION$/,/^\.S[HS] /{' -e '/^Aufruf: /i .PP' -e '}' "$work/rucksack-lab.1"
gzip -9n <"$work/rucksack-lab.1" >"$output"
