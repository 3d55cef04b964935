#!/usr/bin/env bash
# Resident memory of the two programs, each figure the median of RUNS runs (default 5), each run in a
# fresh working folder, each beside its reference measured in the same run:
#
#   cli   peak resident memory (/usr/bin/time, "Maximum resident set size") of
#           veltrix-cli --version                              (the reference: Qt and nothing of ours)
#           veltrix-cli --simulate scan                        (the demo site, three scan passes)
#           veltrix-cli report auditor Flat3                   (fuzz/corpus/project_file/flat3.RF)
#   gui   VmRSS of the window `veltrix --simulate` (offscreen) after IDLE seconds (default 5)
#
#   bench/memory.sh BIN_DIR [cli|gui|all]       BIN_DIR holds veltrix-cli and veltrix (e.g. build)
#
# Needs /usr/bin/time (Debian package "time"). Nothing is built.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(cd "${1:?usage: bench/memory.sh BIN_DIR [cli|gui|all]}" && pwd)
mode=${2:-all}
runs=${RUNS:-5}
idle=${IDLE:-5}
root=$(pwd)

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# A fresh working folder holding the sample project.
workdir() {
  local wd
  wd=$(mktemp -d "$scratch/wd.XXXXXX")
  mkdir -p "$wd/projects"
  cp "$root/fuzz/corpus/project_file/flat3.RF" "$wd/projects/Flat3.RF"
  echo "$wd"
}

# Peak resident memory in kB of one run of veltrix-cli with the given arguments.
cli_peak() {
  local wd out
  wd=$(workdir)
  out=$scratch/time.txt
  /usr/bin/time -o "$out" -f %M "$bin/veltrix-cli" --workdir "$wd" "$@" >/dev/null 2>&1 || true
  tail -n 1 "$out"
}

# VmRSS in kB of the window after $idle seconds.
gui_rss() {
  local wd pid rss
  wd=$(workdir)
  QT_QPA_PLATFORM=offscreen "$bin/veltrix" --simulate --folder "$wd" >/dev/null 2>&1 &
  pid=$!
  sleep "$idle"
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$rss"
}

if [ "$mode" = cli ] || [ "$mode" = all ]; then
  declare -a version scan report
  for ((i = 0; i < runs; ++i)); do
    version+=("$(cli_peak --version)")
    scan+=("$(cli_peak --simulate scan)")
    report+=("$(cli_peak report auditor Flat3 --out "$scratch/reports")")
  done
  echo "veltrix-cli --version            peak RSS kB: $(printf '%s\n' "${version[@]}" | median)  (runs: ${version[*]})"
  echo "veltrix-cli --simulate scan      peak RSS kB: $(printf '%s\n' "${scan[@]}" | median)  (runs: ${scan[*]})"
  echo "veltrix-cli report auditor Flat3 peak RSS kB: $(printf '%s\n' "${report[@]}" | median)  (runs: ${report[*]})"
fi
if [ "$mode" = gui ] || [ "$mode" = all ]; then
  declare -a gui
  for ((i = 0; i < runs; ++i)); do
    gui+=("$(gui_rss)")
  done
  echo "veltrix --simulate, ${idle} s idle  VmRSS kB:   $(printf '%s\n' "${gui[@]}" | median)  (runs: ${gui[*]})"
fi
