#!/usr/bin/env bash
# Builds the Debian package in a build folder (default: build/, the one test.sh makes), checks it with
# lintian and the desktop entry and AppStream validators, installs it with apt-get, runs the installed
# programs from /usr/bin with a fresh HOME, and removes the package again. Installs what it needs; runs
# apt-get as root, or through sudo for a normal user. Prints each part's duration.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
step_start=$(date +%s)
step() {
  echo "== $1 took $(($(date +%s) - step_start)) s"
  step_start=$(date +%s)
}

tools=(lintian desktop-file-utils appstream help2man dpkg-dev fakeroot file)
missing=()
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
step "package tools"

# Configured again, so that a build folder made before help2man was there gets its manual pages.
cmake -S . -B "$build" >/dev/null
# What the package holds; in CI the test suite's build has made them already.
targets=(veltrix veltrix-cli veltrix-sim veltrix_changelog)
command -v help2man >/dev/null && targets+=(veltrix_man)
cmake --build "$build" --target "${targets[@]}"
rm -rf "$build/package"
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/package/veltrix_*.deb)
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"
step "package build"

desktop-file-validate resources/linux/io.veltrix.veltrix.desktop
echo "desktop-file-validate: no findings"
appstreamcli validate --no-net --explain "$build/packaging/io.veltrix.veltrix.metainfo.xml"
# Errors fail the run; warnings are printed.
lintian --fail-on error --info "$deb"
echo "lintian: no errors"
step "lintian and validators"

(cd "$build/package" && $sudo apt-get install -y ./veltrix_*.deb)
for f in /usr/bin/veltrix /usr/bin/veltrix-cli /usr/bin/veltrix-sim /usr/share/applications/io.veltrix.veltrix.desktop \
  /usr/share/icons/hicolor/scalable/apps/veltrix.svg /usr/lib/udev/rules.d/70-veltrix-amb84.rules; do
  [ -e "$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home-cli" "$scratch/home-gui" "$scratch/cwd"
cd "$scratch/cwd"
/usr/bin/veltrix-cli --version
HOME="$scratch/home-cli" /usr/bin/veltrix-cli --simulate scan
[ -d "$scratch/home-cli/.local/share/veltrix/projects" ] || { echo "veltrix-cli made no folders in the data folder" >&2; exit 1; }
# The window, offscreen, for a few seconds: it makes its folders in the user's data folder, not here.
status=0
HOME="$scratch/home-gui" QT_QPA_PLATFORM=offscreen timeout 8 /usr/bin/veltrix --simulate || status=$?
[ "$status" -eq 124 ] || { echo "veltrix ended early with status $status" >&2; exit 1; }
for d in settings logfiles inifiles projects reports manuals BCCA; do
  [ -d "$scratch/home-gui/.local/share/veltrix/$d" ] || { echo "veltrix made no $d/ in the data folder" >&2; exit 1; }
done
ls "$scratch/home-gui/.local/share/veltrix"
[ -z "$(ls -A "$scratch/cwd")" ] || { echo "veltrix wrote into the current directory" >&2; exit 1; }
cd - >/dev/null
step "installed programs"

$sudo apt-get remove -y veltrix
# Nothing is kept for a purge either: the package has no configuration files and no removal script.
if dpkg-query -W -f='${Status}' veltrix 2>/dev/null | grep -qv not-installed; then
  echo "veltrix left in dpkg after removal" >&2
  exit 1
fi
for f in /usr/bin/veltrix /usr/lib/udev/rules.d/70-veltrix-amb84.rules /usr/share/applications/io.veltrix.veltrix.desktop; do
  [ ! -e "$f" ] || { echo "left after removal: $f" >&2; exit 1; }
done
step "removal"
