#!/usr/bin/env bash
# The real program in the X server of $DISPLAY, on a session bus and an accessibility bus of
# its own, walked and driven as a screen reader meets it (screen_reader.py does that).
#   screen_reader.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [[ "${1:-}" != --in-session ]]; then
    exec dbus-run-session -- "$0" --in-session "$@"
fi
program=$2

launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [[ -x $candidate ]] && launcher=$candidate && break
done
[[ -n $launcher ]] || { echo "screen reader: at-spi-bus-launcher not found (at-spi2-core)" >&2; exit 1; }

"$launcher" --launch-immediately &
launcher_pid=$!
trap 'kill $launcher_pid 2>/dev/null || true' EXIT
for ((i = 0; i < 100; i++)); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
((i < 100)) || { echo "screen reader: the accessibility bus did not start" >&2; exit 1; }

# The program makes its accessibility tree whether or not a screen reader is running.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 /usr/bin/python3 "$here/screen_reader.py" "$program"
