#!/usr/bin/env bash
# Times what writing the findings adds to an analysis: quillmap-cli --stats against
# --stats --findings FORMAT --output FILE on a generated project, run in turn (A B A B...)
# so that a shared machine's drift falls on both alike. Prints per format the median
# wall seconds of each, and the median of the pairs' ratios; the target is 1.10 or less.
#
# usage: bench/findings_bench.sh [BUILD_DIR] [LINES] [FORMATS...]
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-bench}
LINES=${2:-300000}
shift 2 || true
FORMATS=${*:-gnu json sarif}
RUNS=${RUNS:-9}
if [ ! -x "$BUILD/quillmap-cli" ]; then
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DQUILLMAP_TESTS=OFF -DQUILLMAP_DESKTOP=OFF >/dev/null
  cmake --build "$BUILD" -j"$(nproc)" --target quillmap-cli >/dev/null
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
python3 bench/generate_project.py "$WORK/p" "$LINES" >/dev/null
PROJECT=$(ls "$WORK"/p/*.VBP)
CLI=("$BUILD/quillmap-cli" "$PROJECT" --settings "$WORK/Q.INI" --stats)

seconds() {  # wall seconds of one run of the command
  local t0 t1
  t0=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  t1=$(date +%s%N)
  awk -v a="$t0" -v b="$t1" 'BEGIN{printf "%.4f\n", (b-a)/1e9}'
}
median() { sort -n | sed -n "$(( (RUNS + 1) / 2 ))p"; }

"${CLI[@]}" >/dev/null 2>&1 || true  # warm the page cache
printf '%-6s %9s %9s %7s %8s %9s\n' format stats_s with_s ratio findings MB
for format in $FORMATS; do
  : >"$WORK/a" && : >"$WORK/b" && : >"$WORK/r"
  for _ in $(seq "$RUNS"); do
    a=$(seconds "${CLI[@]}")
    b=$(seconds "${CLI[@]}" --findings "$format" --output "$WORK/out.$format")
    echo "$a" >>"$WORK/a"
    echo "$b" >>"$WORK/b"
    awk -v a="$a" -v b="$b" 'BEGIN{printf "%.4f\n", b/a}' >>"$WORK/r"
  done
  count=$("${CLI[@]}" --findings jsonl 2>/dev/null | grep -c '"rule"' || true)
  mb=$(awk -v s="$(stat -c %s "$WORK/out.$format")" 'BEGIN{printf "%.1f", s/1e6}')
  printf '%-6s %9s %9s %7s %8s %9s\n' "$format" "$(median <"$WORK/a")" "$(median <"$WORK/b")" \
    "$(median <"$WORK/r")" "$count" "$mb"
done
