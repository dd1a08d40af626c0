#!/usr/bin/env bash
# Times the analysis of generated projects against two references over the same files:
# reading the bytes once (cat) and a definitions-only tag extraction (universal-ctags).
# Prints, per size: source MB, then median wall seconds of 5 runs and peak memory for
# each command, phase-1 MB/s and the ratios the project keeps itself to.
#
# usage: bench/run_analysis_bench.sh [BUILD_DIR] [SIZES...]
# VB6=1 generates Visual Basic 6 projects instead (VB6=1 ... 425000: the largest public
# one's shape).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-bench}
shift || true
SIZES=${*:-10000 30000 100000 300000}
RUNS=${RUNS:-5}
if [ ! -x "$BUILD/quillmap-cli" ]; then
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DQUILLMAP_TESTS=OFF -DQUILLMAP_DESKTOP=OFF >/dev/null
  cmake --build "$BUILD" -j"$(nproc)" --target quillmap-cli >/dev/null
fi
command -v ctags >/dev/null || { echo "universal-ctags is needed: apt-get install universal-ctags" >&2; exit 1; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# median wall seconds and max peak KiB of RUNS runs of a command
measure() {
  local walls=() peak=0
  for _ in $(seq "$RUNS"); do
    local t0 t1
    t0=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$WORK/time" "$@" >/dev/null 2>&1 || true
    t1=$(date +%s%N)
    read -r kib <"$WORK/time"
    wall=$(awk -v a="$t0" -v b="$t1" 'BEGIN{printf "%.4f", (b-a)/1e9}')
    walls+=("$wall")
    [ "$kib" -gt "$peak" ] && peak=$kib
  done
  printf '%s %s\n' "$(printf '%s\n' "${walls[@]}" | sort -n | sed -n "$(( (RUNS + 1) / 2 ))p")" "$peak"
}

printf '%8s %7s | %7s %7s | %7s %7s | %7s %7s %7s | %7s %7s %7s | %6s %6s\n' \
  lines MB cat_s cat_MiB ctags_s ctags_MiB ph1_s ph1_MiB ph1_MBs all_s all_MiB all_MBs \
  ph1/ct all/ct
for n in $SIZES; do
  dir="$WORK/p$n"
  python3 bench/generate_project.py "$dir" "$n" ${VB6:+--vb6}
  bytes=$( (cat "$dir"/*.frm "$dir"/*.bas "$dir"/*.cls "$dir"/*.ctl 2>/dev/null || true) | wc -c)
  mb=$(awk -v b="$bytes" 'BEGIN{printf "%.2f", b/1e6}')
  read -r cat_s cat_k < <(measure sh -c "cat '$dir'/* > /dev/null")
  read -r ct_s ct_k < <(measure ctags -f /dev/null --map-Basic=+.frm --map-Basic=+.cls -R "$dir")
  read -r p1_s p1_k < <(measure "$BUILD/quillmap-cli" --phases 1 --stats "$dir/SYNTH.VBP")
  read -r all_s all_k < <(measure "$BUILD/quillmap-cli" --stats "$dir/SYNTH.VBP")
  awk -v n="$n" -v mb="$mb" -v cs="$cat_s" -v ck="$cat_k" -v ts="$ct_s" -v tk="$ct_k" \
      -v ps="$p1_s" -v pk="$p1_k" -v as="$all_s" -v ak="$all_k" 'BEGIN {
    printf "%8d %7.2f | %7.3f %7.1f | %7.3f %7.1f | %7.3f %7.1f %7.1f | %7.3f %7.1f %7.1f | %6.2f %6.2f\n",
      n, mb, cs, ck/1024, ts, tk/1024, ps, pk/1024, (ps > 0 ? mb/ps : 0), as, ak/1024,
      (as > 0 ? mb/as : 0), (ts > 0 ? ps/ts : 0), (ts > 0 ? as/ts : 0) }'
done
echo "Targets: ph1/ct <= 1.0, all/ct <= 2.0; 10x lines <= 11x time; peak < 4 x source + 50 MB."
