#!/usr/bin/env bash
# Phase 1 and the whole analysis on several threads, next to a definitions-only tag
# extraction (universal-ctags) over the same files. For each generated project (a
# Visual Basic 4 one and a Visual Basic 6 one of LINES lines) every round runs ctags and
# `--phases 1 --stats` and `--stats` with 1, 2, 4 threads and the default, in an order
# rotated from round to round; each ratio is taken within its round, and its median,
# minimum and maximum over the rounds are printed and written to the README's Speed
# table (its other rows are kept).
#
# The two-core rows hold ctags and Quillmap alike to the cores PAIR names (taskset).
#
# usage: bench/threads_bench.sh [BUILD_DIR] [LINES]   (ROUNDS=7, README=README.md, PAIR=0,1)
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-bench}
LINES=${2:-1000000}
ROUNDS=${ROUNDS:-7}
README=${README:-README.md}
PAIR=${PAIR:-0,1}  # the two cores of the two-core rows
if [ ! -x "$BUILD/quillmap-cli" ]; then
  cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DQUILLMAP_TESTS=OFF -DQUILLMAP_DESKTOP=OFF >/dev/null
  cmake --build "$BUILD" -j"${JOBS:-4}" --target quillmap-cli >/dev/null
fi
command -v ctags >/dev/null || { echo "universal-ctags is needed: apt-get install universal-ctags" >&2; exit 1; }
CORES=$(nproc)
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# wall seconds of one run
wall() {
  local t0 t1
  t0=$(date +%s%N)
  "$@" >/dev/null 2>&1 || true
  t1=$(date +%s%N)
  awk -v a="$t0" -v b="$t1" 'BEGIN{printf "%.4f", (b-a)/1e9}'
}

# "median min max" of the numbers on stdin
spread() {
  sort -g | awk '{v[NR]=$1} END{m=(NR%2)?v[(NR+1)/2]:(v[NR/2]+v[NR/2+1])/2; printf "%.2f %.2f %.2f\n", m, v[1], v[NR]}'
}

ROWS="$WORK/rows"
: >"$ROWS"
printf '%-4s %-8s %-8s %22s %22s\n' kind threads ctags_s "phase1/ctags med(min-max)" "whole/ctags med(min-max)"
for kind in vb4 vb6; do
  dir="$WORK/$kind"
  flag=()
  [ "$kind" = vb6 ] && flag=(--vb6)
  python3 bench/generate_project.py "$dir" "$LINES" "${flag[@]}" >/dev/null
  project="$dir/SYNTH.VBP"
  ctags_cmd=(ctags -f /dev/null --map-Basic=+.frm --map-Basic=+.cls --map-Basic=+.ctl -R "$dir")
  # 2c: two threads with ctags and Quillmap both held to the two cores of PAIR.
  variants=(1 2 4 "$CORES" 2c)
  # The commands of a round: ctags, then phase 1 and the whole analysis per thread count.
  names=(ctags ctags_2c)
  for t in "${variants[@]}"; do names+=("p1_$t" "all_$t"); done
  run() {
    case $1 in
      ctags) wall "${ctags_cmd[@]}" ;;
      ctags_2c) wall taskset -c "$PAIR" "${ctags_cmd[@]}" ;;
      p1_2c) wall taskset -c "$PAIR" "$BUILD/quillmap-cli" "$project" --phases 1 --stats --threads 2 ;;
      all_2c) wall taskset -c "$PAIR" "$BUILD/quillmap-cli" "$project" --stats --threads 2 ;;
      p1_*) wall "$BUILD/quillmap-cli" "$project" --phases 1 --stats --threads "${1#p1_}" ;;
      all_*) wall "$BUILD/quillmap-cli" "$project" --stats --threads "${1#all_}" ;;
    esac
  }
  run ctags >/dev/null
  run "all_$CORES" >/dev/null  # warm the page cache
  for r in $(seq "$ROUNDS"); do
    n=${#names[@]}
    for k in $(seq 0 $((n - 1))); do
      name=${names[$(( (k + r) % n ))]}
      echo "$name $(run "$name")" >>"$WORK/$kind.round$r"
    done
  done
  for t in "${variants[@]}"; do
    for r in $(seq "$ROUNDS"); do
      base=ctags
      [ "$t" = 2c ] && base=ctags_2c
      awk -v t="$t" -v c="$base" '{s[$1]=$2} END{printf "%s %s %s\n", s[c], s["p1_" t]/s[c], s["all_" t]/s[c]}' \
        "$WORK/$kind.round$r"
    done >"$WORK/$kind.ratios$t"
    read -r ct _ _ < <(cut -d' ' -f1 "$WORK/$kind.ratios$t" | spread)
    read -r p1 p1lo p1hi < <(cut -d' ' -f2 "$WORK/$kind.ratios$t" | spread)
    read -r all alllo allhi < <(cut -d' ' -f3 "$WORK/$kind.ratios$t" | spread)
    label=$t
    [ "$t" = "$CORES" ] && label="default ($CORES)"
    [ "$t" = 2c ] && label="2 on 2 cores"
    printf '%-4s %-12s %-8s %10s (%s-%s) %10s (%s-%s)\n' "$kind" "$label" "$ct" "$p1" "$p1lo" "$p1hi" "$all" "$alllo" "$allhi"
    echo "$kind|$label|$p1 ($p1lo–$p1hi)|$all ($alllo–$allhi)" >>"$ROWS"
  done
done
echo "Targets with 4 cores or more: phase 1 / ctags <= 0.5, whole / ctags <= 1.0 (on 2 cores 0.8 and 1.5)."

# The README's Speed table: this script's rows are the phase-1 and whole-analysis ones
# of the generated projects; the rows others keep there stay as they are.
python3 - "$README" "$ROWS" "$LINES" "$ROUNDS" "$CORES" <<'PY'
import sys
readme, rows_file, lines, rounds, cores = sys.argv[1:]
size = f"{int(lines):,}".replace(",", " ")
kinds = {"vb4": f"generated {size} lines (Visual Basic 4)", "vb6": f"generated {size} lines (Visual Basic 6)"}
mine = []
for row in open(rows_file, encoding="utf-8").read().splitlines():
    kind, threads, p1, whole = row.split("|")
    mine.append(f"| phase 1 / ctags | {kinds[kind]} | {threads} | {p1} |")
    mine.append(f"| whole analysis (`--stats`) / ctags | {kinds[kind]} | {threads} | {whole} |")
header = ["| measure | input | threads | ratio: median (min–max) |", "|---|---|---|---|"]
note = (f"Whole-process wall times, {rounds} rounds in rotated order, each ratio within its round "
        f"(`bench/threads_bench.sh`, a {cores}-core machine).")
text = open(readme, encoding="utf-8").read().split("\n")
if "## Speed" not in text:
    at = text.index("## Benchmarks") if "## Benchmarks" in text else len(text)
    text[at:at] = ["## Speed", "", note, "", *header, "", ""]
start = text.index("## Speed")
end = next((i for i in range(start + 1, len(text)) if text[i].startswith("## ")), len(text))
section = text[start:end]
table_at = next(i for i, l in enumerate(section) if l.startswith("| measure |"))
table_end = table_at
while table_end < len(section) and section[table_end].startswith("|"):
    table_end += 1
kept = [l for l in section[table_at + 2:table_end]
        if not (l.startswith("| phase 1 / ctags |") or l.startswith("| whole analysis (`--stats`) / ctags |"))]
section[table_at:table_end] = header + mine + kept
section = [note if l.startswith("Whole-process wall times") else l for l in section]
text[start:end] = section
open(readme, "w", encoding="utf-8").write("\n".join(text))
PY
echo "README: $README Speed table updated"
