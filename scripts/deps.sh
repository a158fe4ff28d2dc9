#!/usr/bin/env bash
# Installs the Debian packages the project needs that are not installed yet.
#   scripts/deps.sh [build|run|test|bench|all]
# Only missing packages are installed: with apt-get as root, or through sudo otherwise.
set -euo pipefail

build=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6
       qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libcli11-dev nlohmann-json3-dev libfmt-dev
       help2man fonts-liberation2 libpng-dev)
run=(xvfb xauth)
test=(libgtest-dev libgmock-dev clang-format clang libclang-rt-14-dev xvfb xauth xdotool
      imagemagick python3-xlib fonts-dejavu-core desktop-file-utils appstream dpkg-dev
      xclip tesseract-ocr tesseract-ocr-eng at-spi2-core python3-pyatspi dbus-x11 chromium parallel
      locales man-db)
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
    apt_get=(apt-get)
elif command -v sudo >/dev/null 2>&1; then
    apt_get=(sudo apt-get)
else
    echo "Cannot install packages: not root and no usable sudo." >&2
    echo "Please install them, then run this again:  apt-get install ${missing[*]}" >&2
    exit 1
fi

export DEBIAN_FRONTEND=noninteractive
if ! "${apt_get[@]}" update -qq || ! "${apt_get[@]}" install -y -qq --no-install-recommends "${missing[@]}"; then
    echo "Installing failed. Please install these Debian packages: ${missing[*]}" >&2
    exit 1
fi
