#!/usr/bin/env bash
# Builds the Debian package from the shared optimised tree (build/release, made by
# scripts/release-build.sh; its benchmarks install nothing), validates the
# desktop entry and the AppStream metainfo, checks the package's contents and control fields,
# installs the package on this machine, starts the installed program under Xvfb, closes its
# window, and removes the package again. Needs root or sudo for apt-get.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
id=de.rucksackproblem.Rucksackproblem
build=build/release

fail() {
    echo "test-package: FAILED: $*" >&2
    exit 1
}
step() { echo "-- test-package: $*"; }

# Run inside an X server of its own (scripts/with-xvfb.sh): start the installed program, wait for its window, close it the way a
# window manager does, and check that the program ends with exit code 0.
if [[ "${1:-}" == "--start-installed" ]]; then
    /usr/bin/rucksack &
    pid=$!
    trap 'kill $pid 2>/dev/null || true' EXIT
    window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Rucksackproblem$' | head -1) ||
        fail "the window 'Rucksackproblem' of /usr/bin/rucksack did not appear within 20 s"
    [[ -n "$window" ]] || fail "the window 'Rucksackproblem' of /usr/bin/rucksack did not appear"
    owner=$(xdotool getwindowpid "$window") || fail "the window 'Rucksackproblem' names no process"
    [[ "$owner" == "$pid" ]] || fail "the window 'Rucksackproblem' belongs to process $owner, not to /usr/bin/rucksack ($pid)"
    echo "window $window of process $pid is shown"
    /usr/bin/python3 "$root/tests/e2e/close_window.py" "$window" || fail "could not ask the window to close"
    timeout 20 tail --pid="$pid" -f /dev/null || fail "/usr/bin/rucksack did not end within 20 s of closing its window"
    status=0
    wait "$pid" || status=$?
    trap - EXIT
    [[ $status -eq 0 ]] || fail "/usr/bin/rucksack ended with exit code $status after its window was closed"
    echo "closed; exit code 0"
    exit 0
fi

scripts/deps.sh test

if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    fail "installing the package needs root or sudo"
fi
# Another apt may hold the package system for a while (see scripts/deps.sh): apt-get waits.
apt_get=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y -qq -o DPkg::Lock::Timeout=900)
installed() { [[ $(dpkg-query -W -f='${Status}' rucksack 2>/dev/null || true) == "install ok installed" ]]; }
if installed; then
    fail "the package rucksack is installed on this machine already; remove it first (apt-get remove rucksack)"
fi

# A validator's verdict: its exit code, and no warning or error among the lines it prints.
validate() {
    local what=$1 output status=0
    shift
    output=$("$@" 2>&1) || status=$?
    printf '%s\n' "$output"
    if [[ $status -ne 0 ]] || grep -Eq '(^|[[:space:]])(W|E):|warning:|error:' <<<"$output"; then
        fail "$what: $* (exit code $status)"
    fi
}

step "Release build in $build"
scripts/release-build.sh || fail "building $build"

step "install into a staging folder and validate"
stage=$build/stage
rm -rf "$stage"
cmake --install "$build" --prefix "$stage/usr" >/dev/null || fail "cmake --install into $stage"
[[ -x $stage/usr/bin/rucksack ]] || fail "cmake --install installs no bin/rucksack (is the target rucksack built in app/?)"
validate "desktop entry" desktop-file-validate "$stage/usr/share/applications/$id.desktop"
validate "metainfo" appstreamcli validate --no-net "$stage/usr/share/metainfo/$id.metainfo.xml"
validate "installed tree" appstreamcli validate-tree --no-net "$stage"

step "cpack -G DEB"
rm -f "$build"/rucksack_*.deb
(cd "$build" && cpack -G DEB) || fail "cpack -G DEB"
debs=("$build"/rucksack_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack made no single rucksack_*.deb in $build"
deb=$root/${debs[0]}

step "contents of $(basename "$deb")"
expected=(usr/bin/rucksack
    usr/bin/rucksack-lab
    usr/share/man/man1/rucksack-lab.1.gz
    usr/share/bash-completion/completions/rucksack-lab
    "usr/share/applications/$id.desktop"
    "usr/share/metainfo/$id.metainfo.xml"
    "usr/share/icons/hicolor/scalable/apps/$id.svg"
    usr/share/doc/rucksack/copyright)
for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
actual=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort) ||
    fail "dpkg-deb -c $deb"
if ! difference=$(diff <(printf '%s\n' "${expected[@]}" | sort) <(printf '%s\n' "$actual")); then
    printf '%s\n' "$difference"
    fail "the package's files differ from the expected ones (< missing, > unexpected)"
fi
printf '%s\n' "$actual"
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == rucksack ]] || fail "Package is '$(field Package)', not rucksack"
[[ $(field Section) == education ]] || fail "Section is '$(field Section)', not education"
depends=$(field Depends)
echo "Depends: $depends"
depends_names=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
for needed in fonts-liberation2 libqt6widgets6 libstdc++6; do
    grep -qxF "$needed" <<<"$depends_names" || fail "Depends lacks $needed (did dpkg-shlibdeps run?)"
done

step "install the package"
remove() { "${apt_get[@]}" remove rucksack >/dev/null 2>&1 || true; }
trap remove EXIT
"${apt_get[@]}" install "$deb" || fail "apt-get install $deb"
installed || fail "apt-get install $deb left the package rucksack not installed"
[[ -x /usr/bin/rucksack ]] || fail "the installed package has no /usr/bin/rucksack"
step "run the installed /usr/bin/rucksack-lab"
solved=$(/usr/bin/rucksack-lab solve --json) || fail "/usr/bin/rucksack-lab solve --json failed"
[[ $solved == *'"value":40'* ]] || fail "/usr/bin/rucksack-lab solve gives $solved, not the value 40"
lab_work=$(mktemp -d)
/usr/bin/rucksack-lab run --runs 4 --generations 5 --quiet --out "$lab_work/study" >/dev/null ||
    fail "/usr/bin/rucksack-lab run failed"
[[ -s $lab_work/study/summary.csv ]] || fail "/usr/bin/rucksack-lab run wrote no summary.csv"
rm -rf "$lab_work"
# The manual page as the README calls it up, and the one installed with every command of the
# installed program; its bash completion with the installed program.
manual=$(MANWIDTH=80 MANPAGER=cat man rucksack-lab 2>&1) || fail "man rucksack-lab failed: $manual"
[[ $manual == *"RUCKSACK-LAB(1)"* ]] || fail "man rucksack-lab shows no manual page of rucksack-lab"
completion=/usr/share/bash-completion/completions/rucksack-lab
tests/packaging/manual_page.sh /usr/bin/rucksack-lab /usr/share/man/man1/rucksack-lab.1.gz "$completion" ||
    fail "the installed manual page of rucksack-lab lacks what its help shows"
tests/packaging/completion.sh /usr/bin/rucksack-lab "$completion" ||
    fail "the installed bash completion does not complete the installed rucksack-lab"
validate "installed desktop entry" desktop-file-validate "/usr/share/applications/$id.desktop"

step "start /usr/bin/rucksack under Xvfb"
"$root/scripts/with-xvfb.sh" -s "-screen 0 1280x1024x24" "$root/scripts/test-package.sh" --start-installed ||
    fail "the installed program did not start, show its window and end cleanly"

step "remove the package"
trap - EXIT
"${apt_get[@]}" remove rucksack || fail "apt-get remove rucksack"
! installed || fail "the package rucksack is still installed after apt-get remove"
[[ ! -e /usr/bin/rucksack ]] || fail "/usr/bin/rucksack is still there after apt-get remove"
[[ ! -e /usr/share/applications/$id.desktop ]] || fail "the desktop entry is still there after apt-get remove"
[[ ! -e /usr/bin/rucksack-lab ]] || fail "/usr/bin/rucksack-lab is still there after apt-get remove"

echo "test-package: passed (validated, packed, installed, started, closed, removed)"
