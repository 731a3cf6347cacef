#!/usr/bin/env bash
# Instructions per frame of the window's draw path with the slime kneaded (callgrind, main
# thread, inside twirl_measured_window_frames): the whole scene pass (Renderer::draw_scene)
# and the mesh drawing alone, each inclusive of what it calls (SDL's queueing of the
# triangles, which expands the indices), divided by its calls. The window runs on SDL's
# dummy driver and software renderer: a GL driver's shader compiler under callgrind would
# take many minutes, and the pixels are the GPU's work on a phone.
#   tools/measure/draw_path_count.sh BUILD_DIR [FRAMES]
set -euo pipefail
build=$1
frames=${2:-30}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy valgrind --tool=callgrind --separate-threads=yes --collect-atstart=no --toggle-collect=twirl_measured_window_frames \
    --callgrind-out-file="$out/cg" "$build/bench/twirl_window_frame_cost" slime "$frames" > /dev/null 2>&1
main=$out/cg-01  # the main thread
callgrind_annotate --inclusive=yes --threshold=100 "$main" 2> /dev/null > "$out/annotated"
calls=$((frames + 30))
row() { grep -m 1 -F "$1" "$out/annotated" | awk -v c="$calls" '{gsub(",", "", $1); printf "%.0f", $1 / c}'; }
echo "frame $(row 'twirl_measured_window_frames')"
echo "draw_scene $(row 'tw::sdl::Renderer::draw_scene()')"
echo "draw_mesh $(row 'tw::sdl::Renderer::draw_mesh(')"
