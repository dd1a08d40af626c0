#!/usr/bin/env bash
# Builds Quillmap and opens the bundled sample project: in the desktop program when a
# display is available, otherwise prints the sample's file table, project summary and
# problem report from the command line.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUILLMAP_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
SAMPLE=${1:-examples/vb4/INVENTRY.VBP}
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/quillmap "$SAMPLE"
else
  build/quillmap-cli "$SAMPLE"
  exec build/quillmap-cli "$SAMPLE" --report summary --report problems
fi
