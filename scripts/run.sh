#!/usr/bin/env bash
# Builds Quillmap and opens the bundled sample project: in the desktop program when a
# display is available, otherwise prints the sample's file table, project summary and
# problem report from the command line.
set -euo pipefail
# A project named relative to where the user stands, before the script moves.
if [ $# -gt 0 ]; then
  SAMPLE=$(realpath -m -- "$1")
else
  SAMPLE=
fi
cd "$(dirname "$0")/.."
SAMPLE=${SAMPLE:-$PWD/examples/vb4/INVENTRY.VBP}
scripts/deps.sh
LOG=build/build.log
mkdir -p build
if [ ! -x build/quillmap ] || [ ! -x build/quillmap-cli ]; then
  echo "Building Quillmap (first run takes a minute)..."
fi
if ! { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMAP_TESTS=OFF &&
       cmake --build build -j"$(nproc)"; } >"$LOG" 2>&1; then
  cat "$LOG" >&2
  echo "The build failed; its log is in $PWD/$LOG." >&2
  exit 1
fi
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/quillmap "$SAMPLE"
else
  build/quillmap-cli "$SAMPLE"
  exec build/quillmap-cli "$SAMPLE" --report summary --report problems
fi
