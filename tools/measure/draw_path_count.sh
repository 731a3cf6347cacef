#!/usr/bin/env bash
# Instructions per frame of the window's draw path with the slime kneaded (callgrind, main
# thread, inside twirl_measured_window_frames): the whole scene pass (Renderer::draw_scene,
# the GL driver's work it triggers included) and the mesh drawing alone, each inclusive of
# what it calls, divided by its calls. Needs a display (Xvfb).
#   tools/measure/draw_path_count.sh BUILD_DIR [FRAMES]
set -euo pipefail
build=$1
frames=${2:-30}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --separate-threads=yes --collect-atstart=no --toggle-collect=twirl_measured_window_frames \
    --callgrind-out-file="$out/cg" "$build/bench/twirl_window_frame_cost" slime "$frames" > /dev/null 2>&1
main=$(ls "$out"/cg* | sort | head -n 1)
callgrind_annotate --inclusive=yes --threshold=100 "$main" 2> /dev/null > "$out/annotated"
calls=$((frames + 30))
row() { grep -m 1 -F "$1" "$out/annotated" | awk -v c="$calls" '{gsub(",", "", $1); printf "%.0f", $1 / c}'; }
echo "frame $(row 'twirl_measured_window_frames')"
echo "draw_scene $(row 'tw::sdl::Renderer::draw_scene()')"
echo "draw_mesh $(row 'tw::sdl::Renderer::draw_mesh(')"
echo "present $(row 'SDL_RenderPresent')"
