#!/usr/bin/env bash
# Instructions per frame of the window's draw path with the slime kneaded (callgrind, main
# thread, inside twirl_measured_window_frames): the engine's step, the whole scene pass
# (Renderer::draw_scene), the mesh drawing alone and SDL's geometry calls within it, each
# inclusive of what it calls, divided by the frames.
#
#   tools/measure/draw_path_count.sh BUILD_DIR [FRAMES] [RENDERER] [TYPE]
#
# RENDERER is the SDL renderer that queues the triangles:
#   software   (default) the dummy video driver and SDL's software renderer, no display
#              needed. SDL hands a software renderer's geometry to code that tries to
#              read triangles as rectangles, work no phone does.
#   opengles2  the real window on $DISPLAY (Xvfb) with SDL's GLES2 renderer, as a phone
#              draws; `opengl` is the desktop's. The GL driver (Mesa's llvmpipe here, doing
#              on the CPU what a phone's GPU does; slow under callgrind: keep FRAMES small)
#              draws at present, and inside the scene pass where the GL mesh pass draws a
#              mesh. The rows above count it where it runs inside them; a second run counts
#              each scene pass alone and splits it (tools/measure/driver_share.py):
#              scene_ours_sdl  the game's and SDL's instructions, the driver's left out
#              scene_driver    the driver's (every call into Mesa, llvmpipe, GL dispatch)
#              mesh_ours_sdl   draw_mesh less the driver's share (the pass's GL calls and
#                              SDL's flush before them are the scene pass's only way in)
# TYPE names a slime type (e.g. glitter); the first one when left out.
set -euo pipefail
build=$1
frames=${2:-30}
renderer=${3:-software}
type=${4:-}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
env=(SDL_AUDIODRIVER=dummy)
case $renderer in
    software) env+=(SDL_VIDEODRIVER=dummy) ;;
    opengles2 | opengl)
        [ -n "${DISPLAY:-}" ] || { echo "draw_path_count.sh: $renderer needs a display (DISPLAY)" >&2; exit 2; }
        # Naming the driver turns SDL's batching off unless asked for; a phone's default keeps it on.
        # One llvmpipe thread: the rasteriser's threads would only be serialised by valgrind.
        env+=(SDL_RENDER_DRIVER="$renderer" SDL_RENDER_BATCHING=1 LP_NUM_THREADS=1) ;;
    *) echo "draw_path_count.sh: unknown renderer $renderer" >&2; exit 2 ;;
esac
env "${env[@]}" valgrind --tool=callgrind --separate-threads=yes --collect-atstart=no \
    --toggle-collect=twirl_measured_window_frames --callgrind-out-file="$out/cg" \
    "$build/bench/twirl_window_frame_cost" slime "$frames" $type > "$out/said" 2> "$out/valgrind"
grep -q "($renderer renderer)" "$out/said" || {
    echo "draw_path_count.sh: asked for $renderer, got: $(cat "$out/said")" >&2
    exit 1
}
main=$out/cg-01  # the main thread
callgrind_annotate --inclusive=yes --threshold=100 "$main" 2> /dev/null > "$out/annotated"
calls=$((frames + 30))
total() { grep -F "$1" "$out/annotated" | awk '{gsub(",", "", $1); s += $1} END {printf "%.0f", s}'; }
row() { echo "$1 $(awk -v s="$(total "$2")" -v c="$calls" 'BEGIN {printf "%.0f", s / c}')"; }
row frame '???:twirl_measured_window_frames '
row step '???:tw::sdl::Window::step(double) '
row draw_scene '???:tw::sdl::Renderer::draw_scene() '
row draw_mesh '???:tw::sdl::Renderer::draw_mesh('
row draw_glitter '???:tw::sdl::Renderer::draw_glitter('
# Called by name from our code only: SDL's own call from one to the other is internal.
row sdl_geometry '???:SDL_RenderGeometry'

case $renderer in
    opengles2 | opengl)
        # Counts zeroed as each scene pass begins and written out as it ends: one profile per
        # measured pass (outside the measured frames nothing is collected, those come out empty).
        mkdir "$out/passes"
        env "${env[@]}" valgrind --tool=callgrind --separate-threads=yes --collect-atstart=no \
            --toggle-collect=twirl_measured_window_frames --zero-before='tw::sdl::Renderer::draw_scene()' \
            --dump-after='tw::sdl::Renderer::draw_scene()' --callgrind-out-file="$out/passes/cg" \
            "$build/bench/twirl_window_frame_cost" slime "$frames" $type > /dev/null 2> "$out/valgrind2"
        scene=0 driver=0
        for f in $(grep -l "^desc: Trigger: .*draw_scene" "$out"/passes/cg*); do
            split=$(python3 "$(dirname "$0")/driver_share.py" "$f")
            scene=$((scene + $(awk '$1 == "total" {print $2}' <<< "$split")))
            driver=$((driver + $(awk '$1 == "driver" {print $2}' <<< "$split")))
        done
        mesh=$(total '???:tw::sdl::Renderer::draw_mesh(')
        awk -v s="$scene" -v d="$driver" -v m="$mesh" -v c="$calls" 'BEGIN {
            printf "scene_ours_sdl %.0f\nscene_driver %.0f\nmesh_ours_sdl %.0f\n", (s - d) / c, d / c, m / c - d / c }'
        ;;
esac
