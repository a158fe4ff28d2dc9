#!/usr/bin/env bash
# Installs the Debian packages the project needs that are not installed yet.
#   scripts/deps.sh [build|run|test|bench|all]
# Only missing packages are installed: with apt-get as root, or through sudo otherwise.
set -euo pipefail

build=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
       qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libcli11-dev nlohmann-json3-dev libfmt-dev
       help2man fonts-liberation2 zlib1g-dev libdeflate-dev libssl-dev)
run=(xvfb xauth)
test=(libgtest-dev libgmock-dev clang-format clang libclang-rt-14-dev xvfb xauth xdotool
      imagemagick python3-xlib fonts-dejavu-core desktop-file-utils appstream dpkg-dev
      xclip tesseract-ocr tesseract-ocr-eng at-spi2-core python3-pyatspi dbus-x11 chromium parallel
      locales man-db openssh-server rsync libreoffice-calc-nogui strace)
bench=(libbenchmark-dev xvfb xauth)

case "${1:-all}" in
    build) wanted=("${build[@]}") ;;
    run) wanted=("${build[@]}" "${run[@]}") ;;
    test) wanted=("${build[@]}" "${test[@]}") ;;
    bench) wanted=("${build[@]}" "${bench[@]}") ;;
    all) wanted=("${build[@]}" "${run[@]}" "${test[@]}" "${bench[@]}") ;;
    *) echo "usage: $0 [build|run|test|bench|all]" >&2; exit 2 ;;
esac

missing=()
for package in "${wanted[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    if [[ "$status" != "install ok installed" ]]; then
        missing+=("$package")
    fi
done
# Each package once, in the order first named.
mapfile -t missing < <(printf '%s\n' "${missing[@]}" | awk 'NF && !seen[$0]++')

if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

echo "Installing missing Debian packages: ${missing[*]}"
if [[ $(id -u) -eq 0 ]]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "Cannot install packages: not root and no usable sudo." >&2
    echo "Please install them, then run this again:  apt-get install ${missing[*]}" >&2
    exit 1
fi

# Another apt or dpkg may hold the package system's locks (unattended upgrades do so after a
# machine starts): wait for them, saying so once. apt-get waits for dpkg's lock itself;
# "apt-get update" does not wait for the package lists' lock, so that one is waited for here.
lock_timeout=900
apt_get=("${as_root[@]}" apt-get -o "DPkg::Lock::Timeout=$lock_timeout")
# The process holding one of the LOCK files, if any: /proc/locks names a file by its device
# (major:minor in hex) and inode.
lock_holder() {
    local files=() lock
    for lock in "$@"; do
        files+=("$(stat -c '%Hd %Ld %i' "$lock" 2>/dev/null | awk '{ printf "%02x:%02x:%s", $1, $2, $3 }')")
    done
    awk -v files="${files[*]}" '
        BEGIN { split(files, list, " "); for (i in list) wanted[list[i]] = 1 }
        { for (i = 2; i <= NF; i++) if ($i in wanted) { print $(i - 1); exit } }' /proc/locks
}
told=false
# Whether one of the LOCK files is held; says so the first time.
held() {
    local holder
    holder=$(lock_holder "$@")
    [[ -n $holder ]] || return 1
    if [[ $told == false ]]; then
        echo "Waiting up to $((lock_timeout / 60)) minutes for the package system, which process" \
            "$holder ($(ps -o comm= -p "$holder" 2>/dev/null || echo unknown)) is using..."
        told=true
    fi
}
install() {
    local waited=0
    while held /var/lib/apt/lists/lock && ((waited < lock_timeout)); do
        sleep 1
        waited=$((waited + 1))
    done
    "${apt_get[@]}" update -qq || return 1
    held /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock || true
    "${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}

# The tests start SSH servers of their own; the package would also start the system's SSH
# service, open to the network, which this machine has not had: Debian's switch keeps it off.
if [[ " ${missing[*]} " == *" openssh-server "* && ! -e /etc/ssh/sshd_not_to_be_run ]]; then
    echo "The system's SSH service stays off (/etc/ssh/sshd_not_to_be_run; remove it to start it)"
    "${as_root[@]}" mkdir -p /etc/ssh
    "${as_root[@]}" touch /etc/ssh/sshd_not_to_be_run
fi

export DEBIAN_FRONTEND=noninteractive
if ! install; then
    echo "Installing failed. Please install these Debian packages: ${missing[*]}" >&2
    exit 1
fi
