#!/usr/bin/env bash
# Runs a command in an X server of its own: Xvfb picks a free display number itself
# (-displayfd), so that any number of these and any other X servers can run side by side.
#   scripts/with-xvfb.sh [-s "XVFB ARGUMENTS"] COMMAND [ARGUMENT...]
# Default screen: 1280x1024, 24 bits, 96 dpi. Exits with the command's exit code.
set -euo pipefail
screen=(-screen 0 1280x1024x24 -dpi 96)
if [[ "${1:-}" == "-s" ]]; then
    read -r -a screen <<<"$2"
    shift 2
fi
[[ $# -gt 0 ]] || { echo "usage: $0 [-s \"XVFB ARGUMENTS\"] COMMAND [ARGUMENT...]" >&2; exit 2; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/display"
Xvfb -displayfd 3 -nolisten tcp "${screen[@]}" 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
if ! read -r -t 20 number <"$work/display"; then
    echo "with-xvfb: Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$number"
unset XAUTHORITY
status=0
"$@" || status=$?
exit "$status"
