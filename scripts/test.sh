#!/usr/bin/env bash
# Builds Quillmap with AddressSanitizer and UndefinedBehaviorSanitizer and runs every
# test (unit tests and window tests) through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
BUILD=${QUILLMAP_TEST_BUILD:-build-tests}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DQUILLMAP_SANITIZE=ON -DQUILLMAP_TESTS=ON -DQUILLMAP_WERROR=ON >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}
cd "$BUILD"
ctest --output-on-failure --no-tests=error -j"$(nproc)" --timeout 300
