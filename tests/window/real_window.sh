#!/usr/bin/env bash
# The real program in the X server of $DISPLAY, with no window manager, so the window stands
# where it asks to. Checks that it loads no image-format plugin at start, its place and size,
# presses buttons with the keyboard, sees the failure box with the program's title, closes
# the window and checks the exit code. Keeps screenshots of the window in ARTIFACT_DIR:
# window_start.png, window.png (after "Erste Generation") and failure_box.png.
#   real_window.sh PROGRAM ARTIFACT_DIR
set -euo pipefail
program=$1
out=$2
here=$(dirname "$0")
mkdir -p "$out"

fail() {
    echo "real window: $*" >&2
    exit 1
}

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Rucksackproblem$' | head -1) ||
    fail "the window 'Rucksackproblem' did not appear"
sleep 0.5

# Its pictures and icon are built in as pixel rows: starting decodes no image, so no
# image-format plugin is loaded (a failure box's icon may load them later).
if grep -q '/imageformats/' "/proc/$pid/maps"; then
    fail "image-format plugins loaded at start: $(grep -o '[^/]*/imageformats/[^ ]*' "/proc/$pid/maps" | sort -u | tr '\n' ' ')"
fi

geometry=$(xdotool getwindowgeometry "$window")
[[ $geometry == *"Position: 200,107 "* ]] || fail "window not at 200,107: $geometry"
[[ $geometry == *"Geometry: 1013x542"* ]] || fail "client area not 1013x542: $geometry"

# The window's client area, cut from the whole screen.
shot() {
    import -window root "$out/screen.png"
    convert "$out/screen.png" -crop 1013x542+200+107 +repage "$out/$1.png"
    rm -f "$out/screen.png"
}
keys() {
    xdotool key --delay 60 "$@"
    sleep 0.5
}

shot window_start

# "Erste Generation" has the focus at start: Return presses it and draws the chart. The
# screen is read again until the chart area (234, 322; 661 x 197) shows it, 10 s at most.
chart_area() {
    convert "$out/$1.png" -crop 661x197+234+322 +repage "$out/$1_chart.ppm"
}
chart_area window_start
xdotool windowfocus --sync "$window"
keys Return
for ((i = 0; i < 50; i++)); do
    shot window
    chart_area window
    cmp -s "$out/window_start_chart.ppm" "$out/window_chart.ppm" || break
    sleep 0.2
done
rm -f "$out"/*_chart.ppm
((i < 50)) || fail "Return on 'Erste Generation' drew no chart"
sleep 0.3
shot window

# Focus is now on "Nächste Generation": back to the population size, empty it, forward to
# "Erste Generation" and press it: the failure box names the empty text.
keys shift+Tab shift+Tab shift+Tab shift+Tab ctrl+a BackSpace Tab Tab Tab Return
box=$(timeout 10 xdotool search --sync --onlyvisible --name '^rucksack$' | head -1) ||
    fail "no failure box titled 'rucksack' after an empty population size"
sleep 0.3
import -window root "$out/screen.png"
mv "$out/screen.png" "$out/failure_box.png"
xdotool windowfocus --sync "$box"
keys Return
for ((i = 0; i < 25; i++)); do
    xdotool search --onlyvisible --name '^rucksack$' >/dev/null || break
    sleep 0.2
done
((i < 25)) || fail "the failure box did not close with Return"

# The box's window may be gone a moment before its modal loop has ended, and while that loop
# runs a close request to the main window is dropped; so it is asked again, as a user would
# click again, until the program ends (20 s at most).
ended=false
for ((i = 0; i < 10; i++)); do
    /usr/bin/python3 "$here/../e2e/close_window.py" "$window" 2>/dev/null || true
    if timeout 2 tail --pid=$pid -f /dev/null; then
        ended=true
        break
    fi
done
$ended || fail "the program did not end when its window closed"
status=0
wait $pid || status=$?
trap - EXIT
[[ $status -eq 0 ]] || fail "the program ended with exit code $status"
echo "real window: placed, pressed by keys, failure box shown, closed with exit code 0"
