#!/usr/bin/env bash
# Builds everything (installing what it needs on Debian 12) and runs every test:
# once normally and once under AddressSanitizer and UBSan. Headless: SDL's
# dummy video and audio drivers, no display or sound card needed.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
jobs=${TWIRL_JOBS:-$(( $(nproc) > 8 ? 8 : $(nproc) ))}  # TWIRL_JOBS caps it on a shared machine
for preset in default asan; do
  echo "== $preset =="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset" -j "$jobs"
done
# The page in a browser: built and played in headless Chromium where both are installed.
echo "== web page =="
if command -v emcc >/dev/null && command -v chromium >/dev/null; then
  TWIRL_JOBS=$jobs bash tools/web/build.sh
  bash tests/web/run.sh
else
  echo "browser tests SKIPPED: chromium and emscripten are not both installed (apt-get install chromium emscripten)"
fi
