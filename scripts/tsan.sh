#!/usr/bin/env bash
# Builds quillmap-cli and the unit tests with ThreadSanitizer and runs the tests of the
# analysis on several threads: the scheduler's own, phase 1's error trap, and the
# samples and generated projects analysed with 1 and 8 threads. Not part of
# scripts/test.sh: a ThreadSanitizer build takes a while.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${QUILLMAP_TSAN_BUILD:-build-tsan}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DQUILLMAP_TSAN=ON -DQUILLMAP_TESTS=ON \
  -DQUILLMAP_DESKTOP=OFF -DQUILLMAP_WERROR=ON >/dev/null
cmake --build "$BUILD" -j"${JOBS:-4}" --target quillmap-cli quillmap_tests
export TSAN_OPTIONS=${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}
cd "$BUILD"
ctest --output-on-failure --no-tests=error -j"${JOBS:-4}" -R 'OrderedFileWork|ParallelPhaseOne|threads_alike'
