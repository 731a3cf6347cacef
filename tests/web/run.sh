#!/usr/bin/env bash
# The page's tests in headless Chromium (tests/web/run.mjs), then the budgets
# that need no browser (download size) and the screen-by-screen comparison
# with the desktop build's pictures. Needs build-web/ (tools/web/build.sh) and
# the default build (build/twirl) for the desktop pictures.
#
#   tests/web/run.sh [TEST_NAME_PART]
#
# Where chromium or emscripten is missing it says the tests were skipped and
# exits 77 (never a silent pass). TWIRL_WEB_PORT picks the local port.
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD
if ! command -v chromium >/dev/null || ! command -v emcc >/dev/null; then
  echo "browser tests SKIPPED: chromium and emscripten are not both installed (apt-get install chromium emscripten)"
  exit 77
fi
[ -f build-web/index.html ] || { echo "no page in build-web/: run tools/web/build.sh first" >&2; exit 2; }
port=${TWIRL_WEB_PORT:-8765}
shots=$repo/build-web/test-shots
rm -rf "$shots"
mkdir -p "$shots"

# puppeteer-core from npm, kept outside the tree (no browser download: Debian's chromium is used).
npm_dir=${XDG_CACHE_HOME:-$HOME/.cache}/twirl-web/npm-puppeteer-core-26.3.0
if [ ! -d "$npm_dir/node_modules/puppeteer-core" ]; then
  mkdir -p "$npm_dir"
  PUPPETEER_SKIP_DOWNLOAD=1 npm install --prefix "$npm_dir" --no-audit --no-fund --loglevel=error puppeteer-core@26.3.0
fi

python3 tools/web/serve.py 127.0.0.1 "$port" build-web &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 50); do curl -sf -o /dev/null "http://127.0.0.1:$port/index.html" && break; sleep 0.1; done

failed=0
TWIRL_NODE_MODULES="$npm_dir/node_modules" CHROMIUM=$(command -v chromium) \
  node tests/web/run.mjs "http://127.0.0.1:$port/" "$shots" "${1:-}" || failed=1

# Download: the page, its script, the wasm module and the data file, gzip-compressed.
bytes=0
for f in index.html index.js index.wasm index.data; do bytes=$((bytes + $(gzip -9c "build-web/$f" | wc -c))); done
budget=$((12 * 1024 * 1024))
echo "download: $((bytes / 1024)) kB gzip-compressed (budget $((budget / 1024)) kB)"
[ "$bytes" -le "$budget" ] || { echo "FAIL download over budget"; failed=1; }

# The same screens on the desktop (headless, software renderer) against the page's pictures.
# Allowed: a root-mean-square difference of 5% of full scale (anti-aliasing, texture filtering and
# font hinting differ between WebGL and SDL's software renderer: 2-4.5% seen; another opponent in the
# contest made 7%, a screen caught before its buttons came in 17%).
threshold=0.05
if [ -x build/twirl ] && ls "$shots"/*.png >/dev/null 2>&1; then
  desk=$(mktemp -d)
  for shot in "$shots"/*.png; do
    name=$(basename "$shot" .png)
    mkdir -p "$desk/$name/docs"
    (cd "$desk/$name" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy TWIRL_SCREENSHOT_WIDTH=360 \
       "$repo/build/twirl" --headless --script "$repo/tools/screenshots/$name.play" --seed 1 --data-dir "$desk/$name/data" \
       --resources "$repo/build/resources" >/dev/null 2>&1) || true
    desktop="$desk/$name/docs/$name.png"
    if [ ! -f "$desktop" ]; then
      echo "FAIL picture $name: the desktop build wrote no picture"; failed=1; continue
    fi
    cp "$desktop" "$shots/${name}_desktop.png"
    # compare exits 1 when the pictures differ at all; its figure is what counts.
    diff=$( (compare -metric RMSE "$shot" "$desktop" null: 2>&1 || true) | sed -n 's/.*(\([0-9.e-]*\)).*/\1/p')
    if awk -v d="$diff" -v t="$threshold" 'BEGIN { exit !(d <= t) }'; then
      echo "ok   picture $name: differs from the desktop's by $diff (threshold $threshold)"
    else
      echo "FAIL picture $name: differs from the desktop's by $diff (threshold $threshold)"; failed=1
    fi
  done
  rm -rf "$desk"
fi
exit $failed
