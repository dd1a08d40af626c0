#!/usr/bin/env bash
# Times what writing the findings adds to an analysis: quillmap-cli --stats against
# --stats --findings FORMAT --output FILE on a generated project. The two run in pairs,
# the order turned round from one pair to the next, so that a shared machine's drift
# falls on both alike. Prints per format the median wall seconds of each and the ratio
# of the pairs: its median, and its spread as the lowest, lower quartile, upper quartile
# and highest. The target is a median of 1.10 or less.
#
# When the program takes --threads, every format is timed with the analysis on one
# thread and with the default too, since a faster analysis leaves less time to hide in.
# The format "baseline" times SARIF read against a baseline: the JSON findings of the
# same project written before (4.3 MB at 300 000 lines), all of it unchanged;
# "sarif-baseline" against its SARIF log instead (7 to 17 MB), which is larger to read.
# Both kinds of generated project are timed: Visual Basic 4 and Visual Basic 6.
#
# usage: bench/findings_bench.sh [BUILD_DIR] [LINES] [FORMATS...]
#   RUNS=N (default 15) pairs per format and thread setting.
#   KINDS="vb4 vb6" (the default) the kinds of project, or one of them.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-bench}
LINES=${2:-300000}
shift 2 || true
FORMATS=${*:-gnu json jsonl sarif baseline sarif-baseline}
RUNS=${RUNS:-15}
KINDS=${KINDS:-vb4 vb6}
if [ ! -x "$BUILD/quillmap-cli" ]; then
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DQUILLMAP_TESTS=OFF -DQUILLMAP_DESKTOP=OFF >/dev/null
  cmake --build "$BUILD" -j4 --target quillmap-cli >/dev/null
fi
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
THREAD_SETTINGS=("")
if "$BUILD/quillmap-cli" --help 2>/dev/null | grep -q -- '--threads'; then
  THREAD_SETTINGS=("--threads 1" "")
fi

seconds() {  # wall seconds of one run of the command
  local t0 t1
  t0=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  t1=$(date +%s%N)
  awk -v a="$t0" -v b="$t1" 'BEGIN{printf "%.4f\n", (b-a)/1e9}'
}
# The value at fraction q of the sorted numbers on stdin (nearest rank).
quantile() { sort -n | awk -v q="$1" '{v[NR]=$1} END{i=int(q*(NR-1)+0.5)+1; print v[i]}'; }

# Times every format and thread setting on a generated project of the kind (vb4, vb6).
time_kind() {
  local kind=$1 kindFlag=()
  [ "$kind" = vb6 ] && kindFlag=(--vb6)
  rm -rf "$WORK/p"
  python3 bench/generate_project.py "$WORK/p" "$LINES" "${kindFlag[@]}" >/dev/null
  local project
  project=$(ls "$WORK"/p/*.VBP)
  CLI=("$BUILD/quillmap-cli" "$project" --settings "$WORK/Q.INI" --stats)
  "${CLI[@]}" --findings json --output "$WORK/base.json" >/dev/null 2>&1 || true
  "${CLI[@]}" --findings sarif --output "$WORK/base.sarif" >/dev/null 2>&1 || true
  "${CLI[@]}" >/dev/null 2>&1 || true  # warm the page cache
  for setting in "${THREAD_SETTINGS[@]}"; do
    read -r -a threads <<<"$setting"
    label=default
    [ -n "$setting" ] && label="${threads[1]} thread"
    for format in $FORMATS; do
      : >"$WORK/a" && : >"$WORK/b" && : >"$WORK/r"
      for run in $(seq "$RUNS"); do
        with=("${CLI[@]}" "${threads[@]}" --findings "$format" --output "$WORK/out.$format")
        [ "$format" = baseline ] &&
          with=("${CLI[@]}" "${threads[@]}" --findings sarif --output "$WORK/out.$format" --baseline "$WORK/base.json")
        [ "$format" = sarif-baseline ] &&
          with=("${CLI[@]}" "${threads[@]}" --findings sarif --output "$WORK/out.$format" --baseline "$WORK/base.sarif")
        if (( run % 2 )); then
          a=$(seconds "${CLI[@]}" "${threads[@]}")
          b=$(seconds "${with[@]}")
        else
          b=$(seconds "${with[@]}")
          a=$(seconds "${CLI[@]}" "${threads[@]}")
        fi
        echo "$a" >>"$WORK/a"
        echo "$b" >>"$WORK/b"
        awk -v a="$a" -v b="$b" 'BEGIN{printf "%.4f\n", b/a}' >>"$WORK/r"
      done
      count=$("${CLI[@]}" --findings jsonl 2>/dev/null | grep -c '"rule"' || true)
      mb=$(awk -v s="$(stat -c %s "$WORK/out.$format")" 'BEGIN{printf "%.1f", s/1e6}')
      spread="$(quantile 0 <"$WORK/r") $(quantile 0.25 <"$WORK/r") $(quantile 0.75 <"$WORK/r") $(quantile 1 <"$WORK/r")"
      printf '%-4s %-14s %-8s %8s %8s %7s  %-27s %8s %6s\n' "$kind" "$format" "$label" "$(quantile 0.5 <"$WORK/a")" \
        "$(quantile 0.5 <"$WORK/b")" "$(quantile 0.5 <"$WORK/r")" "$spread" "$count" "$mb"
    done
  done
}

printf '%-4s %-14s %-8s %8s %8s %7s  %-27s %8s %6s\n' kind format analysis stats_s with_s ratio \
  'spread (min q1 q3 max)' findings MB
for kind in $KINDS; do time_kind "$kind"; done
