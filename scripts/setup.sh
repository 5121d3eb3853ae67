#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (when missing),
# then configures and builds everything into build/ (programs in build/bin).
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev zlib1g-dev
  libgtest-dev googletest libgmock-dev libbenchmark-dev
  console-data hershey-fonts-data
  xvfb xauth xdotool xfonts-base  # xfonts-base: the X server fonts of the window library's message box
  python3
  clang libclang-rt-dev  # scripts/fuzz.sh
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

BUILD_TYPE="${VT_BUILD_TYPE:-RelWithDebInfo}"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" ${VT_CMAKE_ARGS:-}
cmake --build build -j "$(nproc)"
