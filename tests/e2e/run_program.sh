#!/usr/bin/env bash
# Starts the program in the X server of $DISPLAY (no window manager: the window stands where
# it asks to), presses "Erste Generation" and "Nächste Generation" with real mouse events,
# takes screenshots, checks the pictures and the chart from their pixels, closes the window
# and checks the exit code.   run_program.sh PROGRAM ARTIFACT_DIR
set -euo pipefail
program=$1
out=$2
here=$(dirname "$0")
mkdir -p "$out"

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

if ! window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Rucksackproblem$' | head -1); then
    echo "the window 'Rucksackproblem' did not appear" >&2
    exit 1
fi
sleep 0.5

# Takes screenshots until the screen shows what STAGE expects, for at most ten seconds.
shot() {
    local stage=$1
    for _ in $(seq 50); do
        import -window root "$out/$stage.png"
        convert "$out/$stage.png" "$out/$stage.ppm"
        if /usr/bin/python3 "$here/check_screens.py" "$out" "$stage" 2>"$out/$stage.why"; then
            return 0
        fi
        sleep 0.2
    done
    echo "the screen after '$stage' is not as expected:" >&2
    cat "$out/$stage.why" >&2
    exit 1
}

# Screen position of a point of the client area: the window stands at 200, 107.
press() {
    xdotool mousemove $((200 + $1)) $((107 + $2)) click 1
}

shot start
press 116 464 # "Erste Generation", 16,448 201 x 33
shot first
press 116 504 # "Nächste Generation", 16,488 201 x 33
shot next
echo "screens: pictures and chart as expected at start, after the first and the next generation"

/usr/bin/python3 "$here/close_window.py" "$window"

status=0
timeout 20 tail --pid=$pid -f /dev/null || { echo "the program did not end" >&2; exit 1; }
wait $pid || status=$?
trap - EXIT
if [[ $status -ne 0 ]]; then
    echo "the program ended with exit code $status" >&2
    exit 1
fi
echo "e2e: 1 passed, 0 failed"
