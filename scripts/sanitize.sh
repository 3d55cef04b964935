#!/usr/bin/env bash
# The sanitizer runs of CI, each in a build folder of its own:
#   asan  AddressSanitizer + UndefinedBehaviorSanitizer (+ LeakSanitizer): the whole test suite
#   tsan  ThreadSanitizer: the end-to-end tests (CTest label e2e), which run the serial thread, but
#         the self-update ones (see below), and tsan_canary, which checks that the suppressions do not
#         hide a race of our own
# Any sanitizer report fails the test that made it, and so this script. Prints how long each part took.
#
#   scripts/sanitize.sh            both
#   scripts/sanitize.sh asan|tsan  one of them
#
# SANITIZE_JOBS sets the build's and CTest's parallelism (default: the number of processors).
set -euo pipefail
cd "$(dirname "$0")/.."
parts=("$@")
[ ${#parts[@]} -eq 0 ] && parts=(asan tsan)
jobs=${SANITIZE_JOBS:-$(nproc)}
root=$(pwd)

# A finding ends the process with an error (UBSan is also built with -fno-sanitize-recover=all).
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
# Qt and GLib are not built with ThreadSanitizer, and their mutexes (futexes) are invisible to it: the
# memory calls they make themselves (Qt's post-event list growing, GLib's wake-up) are not checked.
# Our own code is, also where it works on Qt containers (tests/sanitizer/tsan_canary.cpp).
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:ignore_noninstrumented_modules=1:suppressions=$root/scripts/tsan.supp"
export QT_QPA_PLATFORM=offscreen

timings=()
timed() { # name command...
  local name=$1 start end
  shift
  start=$(date +%s)
  "$@"
  end=$(date +%s)
  timings+=("$name: $((end - start)) s")
  echo "== $name took $((end - start)) s"
}

for part in "${parts[@]}"; do
  case $part in
  asan)
    cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRIX_SANITIZE=ON \
      -DVELTRIX_BUILD_TESTS=ON >/dev/null
    timed "asan build" cmake --build build-asan -j"$jobs"
    timed "asan tests" ctest --test-dir build-asan --output-on-failure -j"$jobs"
    ;;
  tsan)
    cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELTRIX_TSAN=ON \
      -DVELTRIX_BUILD_TESTS=ON >/dev/null
    # Only what the end-to-end tests run: their executables and the programs they start.
    e2e=()
    for f in tests/*/*_e2e_test.cpp; do e2e+=("$(basename "$f" .cpp)"); done
    timed "tsan build" cmake --build build-tsan -j"$jobs" --target veltrix veltrix-cli veltrix-sim tsan_canary "${e2e[@]}"
    # The self-update tests are left out here (they run in the other two runs): their only second
    # thread is Qt Network's own HTTP thread, whose hand-overs go through Qt's mutexes, which an
    # uninstrumented Qt hides from ThreadSanitizer. It reported them now and then as a race between
    # QObject::moveToThread on the UI thread and a delete on that thread, with no frame of ours on the
    # other side.
    timed "tsan e2e tests" ctest --test-dir build-tsan --output-on-failure -j"$jobs" -L 'e2e|tsan' \
      -E '^SelfUpdate\.'
    ;;
  *)
    echo "unknown part $part (asan or tsan)" >&2
    exit 2
    ;;
  esac
done
printf '%s\n' "${timings[@]}"
