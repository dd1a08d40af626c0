#!/usr/bin/env bash
# The desktop program against the same analysis with nothing shown, and its answer to
# Stop, on a generated Visual Basic 4 project and a Visual Basic 6 one of LINES lines,
# with the analysis on one thread and on the default threads (the cores available).
# For each it prints desktop_analysis_bench's pair ratios (`--compare PAIRS`: median,
# quartiles and extremes of the wall time's and the main thread's ratio) and its Stop
# latencies (`--stop CLICKS`: median and longest, by what the analysis was doing).
#
# usage: bench/desktop_bench.sh [BUILD_DIR] [LINES]   (PAIRS=15, CLICKS=50; needs a
# build with the desktop program: cmake -DQUILLMAP_DESKTOP=ON, the default)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-bench}
LINES=${2:-1000000}
PAIRS=${PAIRS:-15}
CLICKS=${CLICKS:-50}
BENCH="$BUILD/bench/desktop_analysis_bench"
if [ ! -x "$BENCH" ]; then
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DQUILLMAP_TESTS=OFF >/dev/null
  cmake --build "$BUILD" -j"${JOBS:-4}" --target desktop_analysis_bench >/dev/null
fi
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

for kind in vb4 vb6; do
  flag=""
  [ "$kind" = vb6 ] && flag="--vb6"
  python3 bench/generate_project.py "$WORK/$kind" "$LINES" $flag >/dev/null
  for threads in 1 "$(nproc)"; do
    echo "== generated $LINES lines ($kind), analysis on $threads thread(s)"
    "$BENCH" --threads "$threads" --compare "$PAIRS" "$WORK/$kind/SYNTH.VBP" 2>/dev/null
    "$BENCH" --threads "$threads" --stop "$CLICKS" "$WORK/$kind/SYNTH.VBP" 2>/dev/null |
      grep -E '^(Stop|  all|  [a-z].*clicks)'
  done
done
