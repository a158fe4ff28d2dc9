#!/usr/bin/env bash
# The program started where there is no display: one German line on stderr, nothing on
# stdout, exit code 1 and no abort (no core).      no_display.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
expected="rucksack: Keine grafische Anzeige erreichbar – das Programm braucht eine laufende Arbeitsoberfläche (ist DISPLAY gesetzt?)."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# No display named at all, and one named that does not exist.
for display in unset "$work/no-such-display:0"; do
    status=0
    if [[ $display == unset ]]; then
        (cd "$work" && ulimit -c unlimited &&
            env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$work" \
                "$program" >"$work/out" 2>"$work/err") || status=$?
    else
        (cd "$work" && ulimit -c unlimited &&
            env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY="$display" XDG_RUNTIME_DIR="$work" \
                "$program" >"$work/out" 2>"$work/err") || status=$?
    fi
    if [[ $status -ne 1 ]]; then
        echo "no display ($display): exit code $status instead of 1" >&2
        failed=1
    fi
    if [[ "$(cat "$work/err")" != "$expected" || $(wc -l <"$work/err") -ne 1 ]]; then
        echo "no display ($display): stderr was:" >&2
        cat "$work/err" >&2
        failed=1
    fi
    if [[ -s "$work/out" ]] || compgen -G "$work/core*" >/dev/null; then
        echo "no display ($display): output on stdout or a core file" >&2
        failed=1
    fi
done
[[ $failed -eq 0 ]] || exit 1
echo "no display: one German line and exit code 1, twice"
