#!/usr/bin/env bash
# Installs what is missing, builds, and starts Veltrix. Without a radio module attached it runs on the
# built-in device simulator.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRIX_BUILD_TESTS=OFF >/dev/null
cmake --build build --target veltrix
mkdir -p run
cd run
args=("$@")
if [ ${#args[@]} -eq 0 ] && ! grep -qs AMB84 /sys/bus/usb/devices/*/product /sys/bus/usb/devices/*/*/interface 2>/dev/null; then
  args=(--simulate)
fi
exec ../build/veltrix "${args[@]}"
