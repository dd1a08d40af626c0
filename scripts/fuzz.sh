#!/usr/bin/env bash
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer and runs each of them
# for SECONDS (default 60) after its seed corpus, made from the sample projects.
#   scripts/fuzz.sh [SECONDS]
# QUILLMAP_FUZZ_BUILD names the build folder (build-fuzz), QUILLMAP_FUZZ_JOBS the
# number of processes per target (1), QUILLMAP_BUILD_JOBS the build's (all cores). Inputs that fail are left in the build folder's
# fuzz/findings/TARGET/; the corpus grown by a run is kept in fuzz/corpus/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-60}
BUILD=${QUILLMAP_FUZZ_BUILD:-build-fuzz}
JOBS=${QUILLMAP_FUZZ_JOBS:-1}

# Twice: the runtime package is named after the clang that the first pass may install.
scripts/deps.sh --fuzz
scripts/deps.sh --fuzz
CC=clang CXX=clang++ cmake -S . -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMAP_FUZZ=ON \
  -DQUILLMAP_DESKTOP=OFF -DQUILLMAP_TESTS=OFF >/dev/null
cmake --build "$BUILD" -j"${QUILLMAP_BUILD_JOBS:-$(nproc)}" --target \
  project_reader_fuzz source_file_fuzz saved_analysis_fuzz settings_file_fuzz frx_pictures_fuzz reports_fuzz

# The seeds of each target, from the samples and tests/fuzz/seeds.
seeds() {
  local -a names
  case "$1" in
    project_reader_fuzz) names=('*.mak' '*.vbp') ;;
    source_file_fuzz | reports_fuzz) names=('*.bas' '*.frm' '*.cls') ;;
    frx_pictures_fuzz) names=('*.frx') ;;
    saved_analysis_fuzz) find tests/fuzz/seeds/saved_analysis -type f; return ;;
    settings_file_fuzz) find tests/fuzz/seeds/settings -type f; return ;;
  esac
  local -a args=()
  for n in "${names[@]}"; do args+=(-o -iname "$n"); done
  find examples -type f \( "${args[@]:1}" \)
}

failed=0
for target in project_reader_fuzz source_file_fuzz saved_analysis_fuzz settings_file_fuzz \
  frx_pictures_fuzz reports_fuzz; do
  corpus="$BUILD/fuzz/corpus/$target" findings="$BUILD/fuzz/findings/$target"
  mkdir -p "$corpus" "$findings"
  seeds "$target" | while read -r seed; do cp "$seed" "$corpus/${seed//\//_}"; done
  echo "== $target: seeds, then ${SECONDS_EACH} s"
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  parallel=()
  [ "$JOBS" -gt 1 ] && parallel=(-jobs="$JOBS" -workers="$JOBS")
  if ! "$BUILD/fuzz/$target" "$corpus" -dict=tests/fuzz/quillmap.dict -max_total_time="$SECONDS_EACH" \
      -timeout=30 -rss_limit_mb=2048 "${parallel[@]}" -print_final_stats=1 \
      -artifact_prefix="$findings/" >"$BUILD/fuzz/$target.log" 2>&1; then
    echo "!! $target found a fault: see $BUILD/fuzz/$target.log and $findings/"
    tail -40 "$BUILD/fuzz/$target.log"
    failed=1
  else
    grep -E "^(stat::number_of_executed_units|Done)" "$BUILD/fuzz/$target.log" | tail -2 || true
  fi
done
exit $failed
