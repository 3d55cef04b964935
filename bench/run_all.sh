#!/usr/bin/env bash
# Builds every benchmark (Release, build-bench) and runs them one after the other with the commands
# bench/README.md gives, then the soaks (bench/soak.sh: the command-line program, then the window under
# Xvfb, SOAK_MINUTES minutes each, default 10). Everything goes to the terminal and to
# build-bench/run_all.log.
#
#   bench/run_all.sh                  all benchmarks, then two 10-minute soaks
#   SOAK_MINUTES=0 bench/run_all.sh   the benchmarks only
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRIX_BUILD_BENCH=ON -DVELTRIX_BUILD_TESTS=OFF >/dev/null
cmake --build build-bench -j2 --target link_bench decoder_bench window_burst_bench upload_run_bench retry_bench report_bench \
  veltrix-cli veltrix
b=build-bench/bench
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
{
  echo "# $(date -u '+%Y-%m-%d %H:%M UTC'), $(nproc) processors, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | xargs), load $(cut -d' ' -f1-3 /proc/loadavg)"
  set -x
  "$b/link_bench"
  "$b/decoder_bench" --benchmark_min_time=0.5 --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
  "$b/window_burst_bench" 1
  "$b/window_burst_bench" 8
  "$b/window_burst_bench" 32
  "$b/upload_run_bench"
  "$b/retry_bench" 40
  "$b/retry_bench" 250
  "$b/report_bench" --runs 30
  bench/memory.sh build-bench
  if [ "${SOAK_MINUTES:-10}" -gt 0 ]; then
    bench/soak.sh "${SOAK_MINUTES:-10}" cli
    bench/soak.sh "${SOAK_MINUTES:-10}" gui
  fi
} 2>&1 | tee build-bench/run_all.log
