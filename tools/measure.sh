#!/usr/bin/env bash
# How the game performs, in one table: memory beside a bare SDL program that
# opens the same window and audio and draws a picture and a few textured
# triangles, CPU on screens where nothing moves (the slime toy too), install
# size, start-up, the studio's first frame and the slime's frame in the window,
# the engine's frame cost, the window's draw path and the soft body's
# instructions per vertex (x86, and armhf under qemu when an arm32 build is
# there). Memory, CPU and window times come from a real window under Xvfb
# (started here when there is no display).
#
#   tools/measure.sh [BUILD_DIR]     (default: build-release, configured and built here)
#
# ROUNDS=N sets the studio-contest rounds of the long session (10); ARM32_BUILD the
# armhf build tree (build-arm32, made by tools/arm32/check.sh).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
cd "$repo"
build=${1:-}
if [ -z "$build" ]; then
    build=build-release
    cmake --preset release > /dev/null
    cmake --build --preset release -j "${JOBS:-4}" > /dev/null
fi
build=$(cd "$build" && pwd)
game=$build/twirl
bare=$build/tools/measure/twirl_bare_window
bench=$build/bench/twirl_bench
rounds=${ROUNDS:-10}
for f in "$game" "$bare"; do [ -x "$f" ] || { echo "$f: not built" >&2; exit 2; }; done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
    exec 5> "$work/display"
    Xvfb -displayfd 5 -screen 0 720x1280x24 -nolisten tcp > /dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=":$(head -n 1 "$work/display")"
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

now_us() { date +%s%6N; }
hwm_kb() { awk '/^VmHWM/ {print $2}' "/proc/$1/status" 2> /dev/null || echo 0; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }

# Waits (at most 60 s) until the log file has a line matching the pattern.
wait_for() {
    for _ in $(seq 600); do
        grep -q "$2" "$1" 2> /dev/null && return 0
        sleep 0.1
    done
    echo "timed out waiting for '$2' in $1" >&2
    return 1
}

# Start-up and resident memory of one launch: "microseconds-to-first-present peak-kB".
launch_once() {
    local log=$work/launch.log start pid presented
    rm -rf "$work/data" && mkdir -p "$work/data"
    start=$(now_us)
    TWIRL_REPORT_FIRST_PRESENT=1 "$@" > "$log" 2>&1 &
    pid=$!
    wait_for "$log" "first present at"
    presented=$(sed -n 's/.*first present at \([0-9]*\) us.*/\1/p' "$log" | head -n 1)
    sleep 1
    echo "$((presented - start)) $(hwm_kb "$pid")"
    kill "$pid" && wait "$pid" 2> /dev/null || true
}

startup_of() {
    local runs=()
    for _ in 1 2 3 4 5; do runs+=("$(launch_once "$@")"); done
    printf '%s\n' "${runs[@]}" | awk '{print $1}' | median
}

# Peak resident memory (kB) of a whole scripted session in the window.
session_peak() {
    local script=$work/session-$1.play
    tools/measure/make_session.sh "$1" data/catalogue.json > "$script"
    rm -rf "$work/data"
    /usr/bin/time -f "%M" -o "$work/time" "$game" --script "$script" --seed 1 --data-dir "$work/data" \
        > "$work/session.log" 2>&1 || { echo "session of $1 round(s) failed:" >&2; tail -n 5 "$work/session.log" >&2; }
    cat "$work/time"
}

# Share of one core (per cent) over 10 s on the screen a script leads to, then left alone.
idle_cpu() {
    local script=$1 log=$work/idle.log pid before after hz
    hz=$(getconf CLK_TCK)
    rm -rf "$work/data"
    "$game" --script "$script" --keep-open --seed 1 --data-dir "$work/data" > "$log" 2>&1 &
    pid=$!
    wait_for "$log" "passed, 0 failed"
    sleep 2
    before=$(cpu_ticks "$pid")
    sleep 10
    after=$(cpu_ticks "$pid")
    kill "$pid" && wait "$pid" 2> /dev/null || true
    awk -v t=$((after - before)) -v hz="$hz" 'BEGIN {printf "%.1f", 100 * t / hz / 10}'
}

echo "measuring $build on display $DISPLAY ..." >&2
bare_startup=$(startup_of "$bare")
bare_kb=$(launch_once "$bare" | awk '{print $2}')
mkdir -p "$work/data"
game_startup=$(startup_of "$game" --data-dir "$work/data")
session1=$(session_peak 1)
session_n=$(session_peak "$rounds")
menu_cpu=$(idle_cpu tools/measure/idle_menu.play)
studio_cpu=$(idle_cpu tools/measure/idle_studio.play)
result_cpu=$(idle_cpu tools/measure/idle_contest_result.play)
slime_cpu=$(idle_cpu tools/measure/idle_slime.play)

strip -o "$work/twirl.stripped" "$game"
binary=$(stat -c %s "$work/twirl.stripped")
resources=$(du -sb "$build/resources" | awk '{print $1}')
sounds=$(du -sb "$build/resources/Audio" | awk '{print $1}')

# The engine's frame on each screen, headless: instructions per frame (callgrind, stable on a
# busy machine) and wall time per frame; and the studio's first frame after its load is asked for.
frame_cost=$build/bench/twirl_frame_cost
frame_rows=()
studio_load_ms="(no benchmark build)"
if [ -x "$frame_cost" ] && [ -x "$bench" ]; then
    for screen in menu studio contest result slime; do
        us=$("$frame_cost" "$screen" 600 2>&1 | sed -n 's/.*, \([0-9.]*\) us per frame/\1/p' || true)
        [ -n "$us" ] || { echo "frame cost of $screen failed: $("$frame_cost" "$screen" 1 2>&1 | tail -n 1)" >&2; us="(failed)"; }
        ir="-"
        if command -v valgrind > /dev/null; then
            valgrind --tool=callgrind --toggle-collect=twirl_measured_frames --callgrind-out-file="$work/cg.out" \
                "$frame_cost" "$screen" 60 > /dev/null 2>&1 || true
            ir=$(awk '/^totals:/ {printf "%.0f", $2 / 60}' "$work/cg.out" 2> /dev/null || echo "-")
        fi
        frame_rows+=("| Frame cost, $screen (headless, with its draw list) | $ir instructions, $us µs | ≪ 16.7 ms |")
    done
    "$bench" --benchmark_filter='BM_StudioFirstFrame' --benchmark_format=csv 2> /dev/null > "$work/bench.csv" || true
    studio_load_ms=$(tr -d '"' < "$work/bench.csv" | awk -F, '/^BM_StudioFirstFrame/ {printf "%.1f ms", $4}')
fi
# In the window: the studio's first frame after it is asked for, the slime's frame kneaded, and
# the draw path's instructions per frame (callgrind, main thread; robust to a busy machine,
# unlike the wall times; tools/measure/draw_path_count.sh).
window_cost=$build/bench/twirl_window_frame_cost
studio_window="(no benchmark build)" slime_window="-" draw_rows=()
if [ -x "$window_cost" ]; then
    studio_window=$("$window_cost" studio 5 2> /dev/null | sed -n 's/.*: \([0-9.]* ms\).*/\1/p')
    slime_window=$("$window_cost" slime 300 2> /dev/null | sed -n 's/.*, \([0-9.]* ms\) per frame (\(.*\))/\1 per frame (\2)/p')
    if command -v valgrind > /dev/null; then
        # As a phone draws (SDL's GLES2 renderer queues, the GPU draws), the glitter type too; and on
        # SDL's software renderer, which looks for rectangles among the triangles. Mesa draws the GL
        # frames under callgrind slowly, hence the few frames.
        draw_row() {  # renderer, type (or ""), what the row shows
            tools/measure/draw_path_count.sh "$build" 10 "$1" $2 > "$work/draw" 2> /dev/null || true
            local scene mesh sdl
            m() { awk -v r="$1" '$1 == r {printf "%.2f", $2 / 1e6}' "$work/draw"; }
            scene=$(m draw_scene) mesh=$(m draw_mesh) sdl=$(m sdl_geometry)
            if grep -q '^scene_ours_sdl' "$work/draw"; then
                # GL draws inside the scene pass where the GL mesh pass draws: the driver (Mesa's
                # llvmpipe, a phone's GPU work done on the CPU here) apart from ours and SDL's.
                draw_rows+=("| Window draw path, $3: the whole scene pass, ours and SDL's (the GL driver's apart) | $(m scene_ours_sdl) M instructions per frame (mesh drawing $(m mesh_ours_sdl) M, SDL's geometry calls ${sdl:-?} M; the GL driver inside the pass $(m scene_driver) M, in the whole frame $(m frame_driver) M) | $4 |")
            else
                draw_rows+=("| Window draw path, $3: the whole scene pass | ${scene:-?} M instructions per frame (mesh drawing ${mesh:-?} M, of which SDL's geometry calls ${sdl:-?} M) | $4 |")
            fi
        }
        draw_row opengles2 "" "slime kneaded, SDL's GLES2 renderer as on a phone" "≤ 0.8 M"
        draw_row opengles2 glitter "glitter slime kneaded, GLES2 renderer" "≤ 0.8 M"
        draw_row software "" "slime kneaded, SDL's software renderer (it searches the triangles for rectangles)" "-"
    fi
fi

# The soft body per vertex: one finger's frame on the slime and on a squishy, and the slime's
# pressure pass for each falloff exponent.
body_rows=()
counter=$build/bench/count/twirl_slime_count
arm_counter=${ARM32_BUILD:-build-arm32}/bench/count/twirl_slime_count
if [ -x "$counter" ] && command -v valgrind > /dev/null; then
    tools/measure/body_counts.sh "$counter" > "$work/body"
    body_rows+=("| Soft body, one finger's frame on the slime as shown (geodesic, x86) | $(awk '/^ours/ {print $2}' "$work/body") instructions per vertex | ≤ 80 |")
    body_rows+=("| Soft body, a squishy's frame (grid, x86) | $(awk '/^squishy/ {print $2}' "$work/body") instructions per vertex | - |")
    for aoe in 0 1 2 1.5; do
        body_rows+=("| Soft body, pressure pass, falloff exponent $aoe (x86) | $(awk -v w="press$aoe" '$1 == w {print $2}' "$work/body") instructions per vertex | ≤ 30 |")
    done
fi
if [ -x "$arm_counter" ] && command -v qemu-arm > /dev/null; then
    tools/measure/body_counts.sh "$arm_counter" qemu > "$work/arm"
    body_rows+=("| Soft body, one finger's frame on the slime as shown (armhf, NEON) | $(awk '/^ours/ {print $2}' "$work/arm") instructions per vertex | ≤ 120 |")
    body_rows+=("| Soft body, a squishy's frame (grid, armhf, NEON) | $(awk '/^squishy/ {print $2}' "$work/arm") instructions per vertex | - |")
fi

texture_peak=$(sed -n 's/.*sprite textures: peak \([0-9]*\) kB.*/\1/p' "$work/session.log" | tail -n 1)
busiest_frame=$(sed -n 's/.*the busiest frame \([0-9]*\) kB.*/\1/p' "$work/session.log" | tail -n 1)

table() {
    echo "$(awk -F= '/^CMAKE_BUILD_TYPE:/ {print $2}' "$build/CMakeCache.txt") build of $(git rev-parse --short HEAD 2> /dev/null || echo "this tree"), $(date -u +%Y-%m-%d):"
    echo
    echo "| What | Measured | Budget |"
    echo "|---|---|---|"
    echo "| Peak memory, whole session (1 round) | $(mb "$session1") MB, $(mb $((session1 - bare_kb))) MB above the bare SDL window ($(mb "$bare_kb") MB) | ≤ 40 MB above |"
    echo "| Peak memory after $rounds studio-contest rounds | $(mb "$session_n") MB ($(awk -v a="$session1" -v b="$session_n" 'BEGIN {printf "%+.1f", 100 * (b - a) / a}') %) | ≤ +5 % |"
    echo "| CPU, menu left alone (10 s) | $menu_cpu % of a core | ≤ 5 % |"
    echo "| CPU, studio left alone (10 s) | $studio_cpu % of a core | ≤ 5 % |"
    echo "| CPU, contest result left alone (10 s) | $result_cpu % of a core | ≤ 5 % |"
    echo "| CPU, slime toy left alone after kneading (10 s) | $slime_cpu % of a core | ≤ 5 % |"
    echo "| Install size: stripped binary + resources | $(mb $(((binary + resources) / 1024))) MB ($(mb $((binary / 1024))) + $(mb $((resources / 1024))), sounds $(mb $((sounds / 1024)))) | ≤ 12 MB |"
    echo "| Start-up to the first frame (median of 5) | $((game_startup / 1000)) ms, bare SDL window $((bare_startup / 1000)) ms ($(awk -v a="$game_startup" -v b="$bare_startup" 'BEGIN {printf "%.2f", a / b}') x) | ≤ 1.5 x |"
    echo "| Sprite pictures alive at most ($rounds-round session; GPU bytes) | $(mb "${texture_peak:-0}") MB (the busiest frame draws $(mb "${busiest_frame:-0}") MB) | the cache's budget |"
    echo "| Studio: load asked to first frame (headless) | $studio_load_ms | ≤ 50 ms |"
    echo "| Studio: load asked to first frame in the window (median of 5) | ${studio_window:-?} | ≤ 50 ms |"
    echo "| Slime kneaded in the window, wall time (Mesa's software GL draws the pixels) | ${slime_window:-?} | - |"
    printf '%s\n' "${frame_rows[@]}"
    ((${#draw_rows[@]})) && printf '%s\n' "${draw_rows[@]}"
    ((${#body_rows[@]})) && printf '%s\n' "${body_rows[@]}"
    true
}
table
