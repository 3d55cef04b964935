#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in a build folder of their own (build-fuzz) and runs each for
# SECONDS, one after the other, on a scratch copy of its seeds so that new finds stay out of the
# repository. Ends with status 1 at the first target that finds a crash, a hang, a leak or a sanitizer
# report; the reproducer is left in the scratch folder and named in the log.
#
#   fuzz/run.sh SECONDS [TARGET...]     e.g. fuzz/run.sh 600, or fuzz/run.sh 60 framer ini
#
# Targets: framer decoder ini project_file report_template cli_args test_config (all when none is named).
# FUZZ_JOBS (default 2) is the build's parallelism; FUZZ_OUT (default build-fuzz/runs) holds the logs
# and scratch corpora.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: fuzz/run.sh SECONDS [TARGET...]}
shift
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(framer decoder ini project_file report_template cli_args test_config)
build=build-fuzz
out=${FUZZ_OUT:-$build/runs}

CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRIX_BUILD_FUZZ=ON \
  -DVELTRIX_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"${FUZZ_JOBS:-2}" --target "${targets[@]/%/_fuzzer}"

mkdir -p "$out"
status=0
for t in "${targets[@]}"; do
  scratch="$out/$t"
  rm -rf "$scratch" && mkdir -p "$scratch/corpus" "$scratch/artifacts"
  args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -print_final_stats=1
        -artifact_prefix="$scratch/artifacts/")
  [ -f "fuzz/$t.dict" ] && args+=(-dict="fuzz/$t.dict")
  # The decoder target keeps one application alive across inputs on purpose: its memory is no leak.
  [ "$t" = decoder ] && args+=(-detect_leaks=0)
  export QT_QPA_PLATFORM=offscreen
  echo "== $t: ${seconds}s"
  if "$build/fuzz/${t}_fuzzer" "${args[@]}" "$scratch/corpus" "fuzz/corpus/$t" >"$scratch/log" 2>&1; then
    grep -E '^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)' "$scratch/log" || true
    echo "   corpus: $(ls "$scratch/corpus" | wc -l) new inputs"
  else
    status=1
    echo "   FAILED: see $scratch/log; reproducer: $(ls "$scratch/artifacts")"
    tail -30 "$scratch/log"
  fi
done
exit $status
