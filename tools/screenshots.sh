#!/bin/sh
# Takes a small picture of each screen for the README: runs the game headless
# with the play scripts in tools/screenshots/ (each walks to one screen and
# says "screenshot docs/<screen>.png") and writes 360 x 640 PNGs into docs/.
#
#   tools/screenshots.sh BUILD_DIR      (a build with the baked art: -DTWIRL_WITH_BAKER=ON)
#
# RESOURCES=DIR uses baked art from elsewhere. Builds nothing itself. When
# pngquant is installed (apt-get install pngquant) the pictures shrink further.
set -eu

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
repo=$(cd "$(dirname "$0")/.." && pwd)
game="$build/twirl"
resources=${RESOURCES:-$build/resources}
[ -x "$game" ] || { echo "$game: no game here; build it first" >&2; exit 2; }
[ -d "$resources" ] || { echo "$resources: no baked art; configure with -DTWIRL_WITH_BAKER=ON" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$repo/docs"
cd "$repo"  # the scripts name their pictures relative to the repository
failed=0
for script in tools/screenshots/*.play; do
    name=$(basename "$script" .play)
    rm -rf "$work/data"
    if TWIRL_SCREENSHOT_WIDTH=360 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy \
        "$game" --headless --script "$script" --seed 1 --data-dir "$work/data" --resources "$resources" \
        > "$work/$name.log" 2>&1; then
        echo "docs/$name.png"
    else
        echo "$script failed:" >&2
        grep -v '^missing ' "$work/$name.log" | tail -n 5 >&2
        failed=1
    fi
done
if command -v pngquant > /dev/null; then
    pngquant --force --skip-if-larger --quality 70-95 --ext .png docs/*.png || true
fi
exit $failed
