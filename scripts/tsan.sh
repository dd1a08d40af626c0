#!/usr/bin/env bash
# Builds the command-line program and the unit tests with ThreadSanitizer and runs the
# tests that analyse on several threads, or make and write the findings on several: any
# data race between the workers that prepare files and the thread that merges them, or
# between the threads of the findings, fails them. Not part of scripts/test.sh (it
# builds everything a third time).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${QUILLMAP_TSAN_BUILD:-build-tsan}
JOBS=${JOBS:-4}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMAP_TSAN=ON -DQUILLMAP_DESKTOP=OFF \
  -DQUILLMAP_WERROR=ON >/dev/null
cmake --build "$BUILD" -j"$JOBS"
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}
cd "$BUILD"
ctest --output-on-failure --no-tests=error -R 'threads_agree|OrderedFileWork|ParallelPhaseOne|ChunkedText|JsonExport|CommentSource|HostListings|FindingsWhileMade|OrderIsTheSameOnAnyNumberOfThreads|HelperTeam' -j"$JOBS" --timeout 600
