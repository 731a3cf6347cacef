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
#              mesh. The rows above count it where it runs inside them; a second run tells
#              the driver's share apart (tools/measure/driver_share.py):
#              frame_driver    the driver's in the whole frame (every call into Mesa,
#                              llvmpipe, GL dispatch), present included
#              scene_driver    the driver's within the scene pass
#              scene_ours_sdl  the scene pass, the game's and SDL's instructions only
#              mesh_ours_sdl   draw_mesh less the scene's driver share (the GL mesh pass,
#                              with SDL's flush before it, is the scene pass's only way in)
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
        # The same frames again with each function's callers in its name, so that a call into the
        # driver made within the scene pass can be told from one made at present.
        env "${env[@]}" valgrind --tool=callgrind --separate-threads=yes --collect-atstart=no \
            --toggle-collect=twirl_measured_window_frames --separate-callers=8 --callgrind-out-file="$out/callers" \
            "$build/bench/twirl_window_frame_cost" slime "$frames" $type > /dev/null 2> "$out/valgrind2"
        split=$(python3 "$(dirname "$0")/driver_share.py" "$out/callers-01" "Renderer::draw_scene\(\)")
        driver=$(awk '$1 == "driver" {print $2}' <<< "$split")
        within=$(awk '$1 == "driver_within" {print $2}' <<< "$split")
        scene=$(total '???:tw::sdl::Renderer::draw_scene() ')
        mesh=$(total '???:tw::sdl::Renderer::draw_mesh(')
        awk -v s="$scene" -v m="$mesh" -v d="$driver" -v w="$within" -v c="$calls" 'BEGIN {
            printf "frame_driver %.0f\nscene_driver %.0f\nscene_ours_sdl %.0f\nmesh_ours_sdl %.0f\n",
                d / c, w / c, (s - w) / c, (m - w) / c }'
        ;;
esac
