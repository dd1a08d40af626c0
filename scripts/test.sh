#!/usr/bin/env bash
# Builds Quillmap with AddressSanitizer and UndefinedBehaviorSanitizer and runs every
# test (unit tests and window tests) through ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
BUILD=${QUILLMAP_TEST_BUILD:-build-tests}
cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DQUILLMAP_SANITIZE=ON -DQUILLMAP_TESTS=ON -DQUILLMAP_WERROR=ON >/dev/null
cmake --build "$BUILD" -j"$(nproc)"
# The SARIF Multitool for the findings tests, from npm, kept in the build folder.
TOOLS="$BUILD/npm-tools"
if [ ! -x "$TOOLS/node_modules/.bin/sarif-multitool" ]; then
  npm install --prefix "$TOOLS" --no-audit --no-fund @microsoft/sarif-multitool >/dev/null 2>&1 ||
    echo "npm could not install @microsoft/sarif-multitool; the SARIF test says why" >&2
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/lsan.supp}
cd "$BUILD"
ctest --output-on-failure --no-tests=error -j"$(nproc)" --timeout 300
