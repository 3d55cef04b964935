#!/usr/bin/env bash
# Soak: the simulator (tools/veltrix-sim) streams refresh-unit status answers unasked at the full rate
# of 38400 baud over its paced pty for MINUTES into the running program, and this script reports
# frames sent against frames decoded, the program's resident memory (VmRSS) at the start, after 1
# minute, after 10 minutes (when the soak lasts that long) and at the end, and its CPU use.
#
#   bench/soak.sh [MINUTES] [cli|gui]      default: 10 cli
#
#   cli  `veltrix-cli monitor --csv`: every frame decoded is one output line, so the counts are exact.
#   gui  the window (`veltrix --module PTY --frame-count`) under Xvfb on display :79 (xvfb-run is not
#        used: the display is fixed so that other sessions on the machine are not disturbed); the
#        window prints the frames it decoded on stderr.
#
# Builds veltrix-sim, veltrix-cli and veltrix in build-bench (Release). SOAK_OUT (default
# build-bench/soak) keeps the logs. Exit status 1 when frames were lost or the program died.
#
#   SOAK_BIN=DIR        run the programs already built in DIR instead (e.g. build, which has debug
#                       information for a heap profile); nothing is built
#   SOAK_WRAP="CMD"     run the program under CMD, e.g. "heaptrack -o build-bench/soak-heap"; the
#                       figures stay the program's own
#   SOAK_DISPLAY=:N     the Xvfb display for gui (default :79), so that two soaks can run at once
set -euo pipefail
cd "$(dirname "$0")/.."
minutes=${1:-10}
mode=${2:-cli}
seconds=$((minutes * 60))
out=${SOAK_OUT:-build-bench/soak}
root=$(pwd)

bin=${SOAK_BIN:-}
wrap=${SOAK_WRAP:-}
display=${SOAK_DISPLAY:-:79}
if [ -z "$bin" ]; then
  cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELTRIX_BUILD_BENCH=ON -DVELTRIX_BUILD_TESTS=OFF >/dev/null
  targets=(veltrix-sim veltrix-cli)
  [ "$mode" = gui ] && targets+=(veltrix)
  cmake --build build-bench -j2 --target "${targets[@]}" >/dev/null
  bin=build-bench
fi
bin=$(cd "$bin" && pwd)

rm -rf "$out" && mkdir -p "$out/work"
out=$(cd "$out" && pwd)
cat >"$out/soak.ini" <<'EOF'
[scenario]
name=soak
baud=38400
paced=1
[unit1]
kind=VNU
uid=1024000000000101
EOF

pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  exec 3>&- 2>/dev/null || true
}
trap cleanup EXIT

# The simulator reads its commands from a fifo held open here, so that it can be told to stream once
# the program is listening.
mkfifo "$out/sim.in"
"$bin/veltrix-sim" --scenario "$out/soak.ini" <"$out/sim.in" >"$out/sim.log" 2>&1 &
pids+=($!)
exec 3>"$out/sim.in"
for _ in $(seq 100); do
  pty=$(head -n1 "$out/sim.log" 2>/dev/null || true)
  [[ $pty == /dev/* ]] && break
  sleep 0.1
done
[[ $pty == /dev/* ]] || { echo "simulator did not start: $(cat "$out/sim.log")" >&2; exit 1; }

if [ "$mode" = cli ]; then
  $wrap "$bin/veltrix-cli" --port "$pty" --workdir "$out/work" monitor --csv \
    >"$out/frames.csv" 2>"$out/program.err" &
  pid=$!
  # Listening once the header line is out.
  for _ in $(seq 100); do [ -s "$out/frames.csv" ] && break; sleep 0.1; done
else
  export DISPLAY=$display
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
  pids+=($!)
  sleep 2
  mkdir -p "$out/work/inifiles" "$out/runtime"
  # A runtime folder of its own: the single-instance lock lives there, and another Veltrix window on
  # the machine must not make this one give up.
  chmod 700 "$out/runtime"
  export XDG_RUNTIME_DIR="$out/runtime"
  printf '[init]\r\nstart=0\r\n[Communication]\r\nComport=%s\r\n' "$pty" >"$out/work/inifiles/setings.ini"
  $wrap "$bin/veltrix" --module "$pty" --frame-count --folder "$out/work" >"$out/program.out" 2>"$out/program.err" &
  pid=$!
  sleep 5 # start-up, and the stored port opened one second after it
  [ -n "$wrap" ] && sleep 10 # a profiler slows the start-up down
  if grep -q "Already running" "$out/program.err"; then echo "the window did not start: $(cat "$out/program.err")" >&2; exit 1; fi
fi
pids+=("$pid")
wrapper=""
if [ -n "$wrap" ]; then
  # The figures are the program's, not the wrapper's: find the program among its children.
  wrapper=$pid
  name=veltrix
  [ "$mode" = cli ] && name=veltrix-cli
  for _ in $(seq 100); do
    pid=$(pgrep -P "$wrapper" -x "$name" || true)
    [ -n "$pid" ] && break
    sleep 0.1
  done
  [ -n "$pid" ] || { echo "the program did not start under $wrap" >&2; exit 1; }
fi
kill -0 "$pid" || { echo "the program did not start: $(cat "$out/program.err")" >&2; exit 1; }

rss() { awk '/^VmRSS/ {print $2}' "/proc/$pid/status"; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
hz=$(getconf CLK_TCK)

echo "stream $seconds" >&3
start=$(date +%s.%N)
ticks0=$(cpu_ticks)
rss0=$(rss)
rss1=""
rss10=""
echo "soak: $mode, $minutes min, pty $pty, pid $pid; RSS at start ${rss0} kB"
for ((t = 1; t <= seconds; t++)); do
  sleep 1
  kill -0 "$pid" 2>/dev/null || { echo "the program ended during the soak: $(tail -5 "$out/program.err")" >&2; exit 1; }
  if ((t % 60 == 0)); then
    r=$(rss)
    echo "  $((t / 60)) min: RSS ${r} kB"
    ((t == 60)) && rss1=$r
    ((t == 600)) && rss10=$r
  fi
done
# The last frames leave the paced line, then the program gets a moment to decode them.
for _ in $(seq 60); do grep -q '^# streamed' "$out/sim.log" && break; sleep 1; done
sleep 2
end=$(date +%s.%N)
ticks1=$(cpu_ticks)
rssEnd=$(rss)
sent=$(sed -n 's/^# streamed \([0-9]*\) frames$/\1/p' "$out/sim.log" | tail -n1)

# The command-line program ends on SIGINT; the window may stop at a question, so it gets ten seconds.
kill -INT "$pid" 2>/dev/null || true
for _ in $(seq 10); do kill -0 "$pid" 2>/dev/null || break; sleep 1; done
kill -KILL "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ -n "$wrapper" ] && { wait "$wrapper" 2>/dev/null || true; }
decoded=""
if [ "$mode" = cli ]; then
  decoded=$(($(wc -l <"$out/frames.csv") - 1))
else
  decoded=$(sed -n 's/^frames decoded: \([0-9]*\)$/\1/p' "$out/program.err" | tail -n1)
fi
cpu=$(awk -v a="$ticks0" -v b="$ticks1" -v hz="$hz" -v s="$start" -v e="$end" \
  'BEGIN { printf "%.1f s CPU in %.0f s wall, %.2f %% of one core", (b - a) / hz, e - s, 100 * (b - a) / hz / (e - s) }')

echo "frames sent:    ${sent:-?}"
echo "frames decoded: ${decoded:-?}"
echo "RSS start:      ${rss0} kB"
echo "RSS 1 min:      ${rss1:-n/a} kB"
echo "RSS 10 min:     ${rss10:-n/a} kB"
echo "RSS end:        ${rssEnd} kB"
echo "CPU:            $cpu"
if [ "${sent:-x}" != "${decoded:-y}" ]; then
  echo "FRAMES LOST" >&2
  exit 1
fi
