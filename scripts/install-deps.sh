#!/usr/bin/env bash
# Installs the Debian packages Veltrix needs to build, test and run (and help2man for its manual pages);
# skips the install when all are present. Runs apt-get as root, or through sudo for a normal user.
set -euo pipefail
# qt6-charts-dev's CMake files need Qt6OpenGL's, which Debian ships apart in libqt6opengl6-dev without a
# dependency on it. qt6-l10n-tools compiles the translations; qt6-translations-l10n has Qt's own.
packages=(build-essential cmake ninja-build pkg-config qt6-base-dev qt6-serialport-dev qcoro-qt6-dev qt6-svg-dev qt6-pdf-dev qt6-charts-dev libqt6opengl6-dev qt6-l10n-tools qt6-translations-l10n poppler-utils help2man
          libgl-dev libgtest-dev libgmock-dev libbenchmark-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
