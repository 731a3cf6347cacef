#!/usr/bin/env bash
# Cross-compiles the engine core, the game and the driver for 32-bit ARM
# (armhf; no SDL, no baker, no benchmarks) and runs every unit test and play
# script under qemu-arm. Installs the Debian 12 packages it needs when any is
# missing. Extra arguments go to ctest (e.g. -R Tween).
#   tools/arm32/check.sh [--resources DIR] [ctest arguments]
# This build bakes no art, so the scripts that look at sprites or sounds fail
# as they do in any core build; --resources lends it art baked on the host
# (e.g. build/resources from the default preset), as a phone build would ship.
set -euo pipefail
cd "$(dirname "$0")/../.."
resources=""
if [ "${1:-}" = "--resources" ]; then
  resources=$(realpath "${2:?--resources needs a folder}")
  [ -f "$resources/.baked" ] || { echo "$resources holds no baked resources" >&2; exit 2; }
  shift 2
fi
started=$SECONDS
triplet=arm-linux-gnueabihf
sysroot=/usr/$triplet

sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

install_missing() {
  local wanted=(cmake ninja-build pkg-config nlohmann-json3-dev libglm-dev
                g++-$triplet binutils-$triplet libsqlite3-dev:armhf libpng-dev:armhf libgtest-dev:armhf)
  command -v qemu-arm >/dev/null || command -v qemu-arm-static >/dev/null || wanted+=(qemu-user)
  local missing=() p
  for p in "${wanted[@]}"; do installed "$p" || missing+=("$p"); done
  ((${#missing[@]})) || return 0
  echo "installing: ${missing[*]}"
  if ! dpkg --print-foreign-architectures | grep -qx armhf; then
    "${sudo_cmd[@]}" dpkg --add-architecture armhf
  fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
}

install_missing
qemu=$(command -v qemu-arm || command -v qemu-arm-static)
jobs=${TWIRL_JOBS:-$(( $(nproc) > 8 ? 8 : $(nproc) ))}  # TWIRL_JOBS caps it on a shared machine

# The arm32 preset holds the toolchain file and the core options
# (TWIRL_WITH_SDL, TWIRL_WITH_BAKER and TWIRL_BENCH off); the emulator is named
# here so that test discovery and every ctest command run under qemu.
cmake --preset arm32 "-DCMAKE_CROSSCOMPILING_EMULATOR=$qemu;-L;$sysroot" >/dev/null
cmake --build --preset arm32 -j "$jobs"

# The game looks for its resources next to the program.
if [ -n "$resources" ]; then
  ln -sfn "$resources" build-arm32/resources
elif [ -L build-arm32/resources ]; then
  rm build-arm32/resources
fi

# A host binary slipping through would pass the tests without proving anything.
for program in twirl tests/twirl_tests tests/twirl_alloc_test; do
  "$triplet-readelf" -h "build-arm32/$program" | grep -q 'Machine: *ARM$' \
    || { echo "build-arm32/$program is not a 32-bit ARM program" >&2; exit 1; }
done

ctest --preset arm32 -j "$jobs" "$@"
echo "arm32 check done in $((SECONDS - started)) s"
