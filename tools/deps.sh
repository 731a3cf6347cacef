#!/usr/bin/env bash
# Installs the Debian 12 packages the game needs to build, play and test, when
# any is missing. Sourced by play.sh and test.sh.
set -euo pipefail

TWIRL_PACKAGES=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libcairo2-dev libsqlite3-dev nlohmann-json3-dev libglm-dev
  libvorbis-dev libpng-dev libimagequant-dev
  libgtest-dev libgmock-dev libbenchmark-dev libfftw3-dev
  fonts-quicksand fonttools
  # a real window with a GL renderer, for the window allocation check on opengles2 (tests/alloc/on_xvfb.sh)
  xvfb libgl1-mesa-dri
)

missing=()
for p in "${TWIRL_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
