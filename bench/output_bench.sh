#!/usr/bin/env bash
# Times quillmap-cli's outputs against the analysis alone (--stats) on generated
# projects: --json, --report procedures and --report problems. Each round runs the four
# commands in a rotated order; each output's ratio to the analysis of the same round is
# kept, and the minimum, median and maximum of RUNS rounds are printed, with the peak
# memory of --json against 4 x the source size + 50 MB. Outputs go to /dev/null.
#
# usage: bench/output_bench.sh [BUILD_DIR] [LINES...]
# VB6=1 generates Visual Basic 6 projects instead (any value does: leave it unset for
# Visual Basic 4); THREADS=N runs every command with --threads N.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-bench}
shift || true
SIZES=${*:-1000000}
RUNS=${RUNS:-7}
if [ ! -x "$BUILD/quillmap-cli" ]; then
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DQUILLMAP_TESTS=OFF -DQUILLMAP_DESKTOP=OFF >/dev/null
  cmake --build "$BUILD" -j"$(nproc)" --target quillmap-cli >/dev/null
fi
CLI="$BUILD/quillmap-cli"
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# wall seconds of one run; its peak KiB goes to $WORK/peak
run() {
  local t0 t1
  t0=$(date +%s%N)
  /usr/bin/time -f '%M' -o "$WORK/peak" "$CLI" "$@" >/dev/null 2>&1 || true
  t1=$(date +%s%N)
  awk -v a="$t0" -v b="$t1" 'BEGIN{printf "%.4f", (b-a)/1e9}'
}

# min, median and max of numbers on stdin
spread() {
  sort -n | awk '{v[NR]=$1} END {printf "%.2f %.2f %.2f", v[1], v[int((NR+1)/2)], v[NR]}'
}

printf '%8s %7s | %-22s | %-22s | %-22s | %9s %9s\n' lines MB \
  "json/stats min med max" "procs/stats min med max" "probs/stats min med max" json_MiB limit_MiB
for n in $SIZES; do
  dir="$WORK/p$n"
  python3 bench/generate_project.py "$dir" "$n" ${VB6:+--vb6} >/dev/null
  bytes=$( (cat "$dir"/*.frm "$dir"/*.bas "$dir"/*.cls "$dir"/*.ctl 2>/dev/null || true) | wc -c)
  project="$dir/SYNTH.VBP"
  commands=("--stats" "--json" "--report procedures" "--report problems")
  if [ -n "${THREADS:-}" ]; then
    for i in 0 1 2 3; do commands[$i]="--threads $THREADS ${commands[$i]}"; done
  fi
  : >"$WORK/json" ; : >"$WORK/procs" ; : >"$WORK/probs"
  peak=0
  # shellcheck disable=SC2086
  run "$project" ${commands[0]} >/dev/null  # warm the page cache
  for round in $(seq "$RUNS"); do
    declare -A wall=()
    for k in 0 1 2 3; do
      i=$(( (k + round) % 4 ))
      # shellcheck disable=SC2086
      wall[$i]=$(run "$project" ${commands[$i]})
      if [ "$i" = 1 ]; then
        read -r kib <"$WORK/peak"
        [ "$kib" -gt "$peak" ] && peak=$kib
      fi
    done
    awk -v a="${wall[1]}" -v b="${wall[0]}" 'BEGIN{printf "%.4f\n", a/b}' >>"$WORK/json"
    awk -v a="${wall[2]}" -v b="${wall[0]}" 'BEGIN{printf "%.4f\n", a/b}' >>"$WORK/procs"
    awk -v a="${wall[3]}" -v b="${wall[0]}" 'BEGIN{printf "%.4f\n", a/b}' >>"$WORK/probs"
    unset wall
  done
  printf '%8d %7.2f | %-22s | %-22s | %-22s | %9.1f %9.1f\n' "$n" "$(awk -v b="$bytes" 'BEGIN{print b/1e6}')" \
    "$(spread <"$WORK/json")" "$(spread <"$WORK/procs")" "$(spread <"$WORK/probs")" \
    "$(awk -v k="$peak" 'BEGIN{print k/1024}')" "$(awk -v b="$bytes" 'BEGIN{print (4*b + 50e6)/1048576}')"
done
echo "Targets: json/stats <= 1.5, procs/stats and probs/stats <= 1.3, json_MiB <= limit_MiB."
