#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, then configures and builds.
# usage: scripts/setup.sh BUILD_DIR [extra cmake options...]
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    # the CI gate: formatting and static checks (scripts/lint.sh)
    clang-format clang-tidy
    qt6-base-dev qt6-multimedia-dev qt6-svg-dev
    libgtest-dev libbenchmark-dev
    pulseaudio
    xvfb xauth poppler-utils fonts-dejavu-core
    # a real window manager on the virtual display, and reading back what it was told
    openbox x11-utils
    # Tarlin's Windows build and its test against Wine's registry
    g++-mingw-w64-x86-64-win32 wine wine64
    samba smbnetfs fuse3
    # printing through a CUPS scheduler with a PDF queue as the default printer (a test starts its own)
    cups printer-driver-cups-pdf cups-ipp-utils
    # the Debian package (dependencies computed by dpkg-shlibdeps) and its test, which drives the installed program on Xvfb
    dpkg-dev xdotool
    # Debian's checks of the package, run by its test
    lintian
    # Qt's Russian catalogue, for the dialogs Qt draws itself (file, print, message box buttons)
    qt6-translations-l10n
)

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    "${sudo_cmd[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$1
shift
cmake -S "$root" -B "$build" -G Ninja "$@"
cmake --build "$build" -j "$(nproc)"
