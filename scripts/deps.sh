#!/usr/bin/env bash
# Installs the Debian packages that building and testing need, when they are missing
# (npm fetches the SARIF Multitool that the findings tests validate with).
# As root it runs apt-get; otherwise it prints the exact line to run and fails.
# With --fuzz: clang and its libFuzzer runtime instead, for scripts/fuzz.sh.
set -euo pipefail
PACKAGES=(build-essential cmake pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev libgmock-dev nlohmann-json3-dev libsimdjson-dev libcli11-dev libbenchmark-dev libicu-dev
  fonts-liberation xdg-utils xvfb xauth python3)
# A machine whose Node.js comes with its own npm cannot take Debian's npm package.
command -v npm >/dev/null || PACKAGES+=(npm)
if [ "${1:-}" = "--fuzz" ]; then
  PACKAGES=(build-essential cmake nlohmann-json3-dev libsimdjson-dev libcli11-dev libicu-dev clang)
  # libFuzzer comes with the runtime package of clang's own version.
  if command -v clang >/dev/null; then
    major=$(clang -dumpversion | cut -d. -f1)
    PACKAGES+=("libclang-rt-$major-dev")
  fi
fi
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
  echo "Missing packages. Run as root:" >&2
  echo "  apt-get install -y ${missing[*]}" >&2
  exit 1
fi
