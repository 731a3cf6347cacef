#!/usr/bin/env bash
# Builds the game as a web page into build-web/: index.html, index.js, the wasm
# module (index.wasm) and its data file (index.data), with the web app
# manifest, the offline service worker and the icons. The art and sound are
# baked by the native baker (the default build's bake_resources); the
# libraries come from tools/web/deps.sh (cached, seconds after the first time).
#
#   tools/web/build.sh            then   tools/web/serve.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
repo=$PWD
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}   # Debian's emscripten finds acorn there
jobs=${TWIRL_JOBS:-4}
out=$repo/build-web
started=$SECONDS

source tools/deps.sh
source tools/web/packages.sh

echo "== baking the art (native) =="
cmake --preset default >/dev/null
cmake --build --preset default -j "$jobs" --target bake_resources
resources=$repo/build/resources

echo "== libraries for WebAssembly =="
TWIRL_JOBS=$jobs tools/web/deps.sh "$out/deps"

echo "== the page =="
PKG_CONFIG_LIBDIR="$out/deps/lib/pkgconfig" emcmake cmake -S . -B "$out/cmake" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_FIND_ROOT_PATH="$out/deps" \
  -DTWIRL_WITH_BAKER=OFF -DBUILD_TESTING=OFF -DTWIRL_BENCH=OFF -DTWIRL_WEB_RESOURCES="$resources" >/dev/null
PKG_CONFIG_LIBDIR="$out/deps/lib/pkgconfig" cmake --build "$out/cmake" -j "$jobs" --target twirl twirl_bare_page
for f in index.html index.js index.wasm index.data bare.html bare.js bare.wasm bare.data; do
  cp "$out/cmake/$f" "$out/$f"
done

# The icon is the baker's logo on the page's colour, square.
for size in 192 512; do
  convert "$resources/Loading/Logo.png" -resize "$((size * 9 / 10))x$((size * 9 / 10))" -background '#fde4ef' \
    -gravity center -extent "${size}x${size}" "$out/icon-$size.png"
done
cp tools/web/manifest.webmanifest "$out/"
# The service worker's cache is named after what it holds, so a new build replaces the old copy.
version=$(cat "$out"/index.{html,js,wasm,data} | sha256sum | cut -c1-16)
sed "s/@VERSION@/$version/" tools/web/sw.js >"$out/sw.js"

bytes=0
for f in index.html index.js index.wasm index.data; do bytes=$((bytes + $(gzip -9c "$out/$f" | wc -c))); done
echo "page ready in $out ($((SECONDS - started)) s); download $((bytes / 1024)) kB gzip-compressed"
