#!/usr/bin/env bash
# Instructions per vertex of the soft body's frame (one finger kneading: press, springs,
# write-back, bounds, normals) and of its pressure pass alone for each falloff exponent the
# types use: the difference of two runs of twirl_slime_count of different lengths, so that
# start-up is not counted. Counted by callgrind, or by qemu-arm's block log for an armhf build.
#
#   tools/measure/body_counts.sh COUNTER [qemu]     COUNTER: path to twirl_slime_count
set -euo pipefail
counter=$1
how=${2:-callgrind}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rings=39 vertices=2498 short=10 long=30
# The emulator's log grows with every block run: fewer frames there.
[ "$how" = qemu ] && short=2 long=6

# Instructions of one run: callgrind's total, or the sum over qemu's executed blocks of their sizes.
count() {
    if [ "$how" = qemu ]; then
        # in_asm lists each translated block once; exec logs each block run (unchained, every run).
        qemu-arm -L /usr/arm-linux-gnueabihf -d in_asm,exec,nochain -D "$work/log" "$counter" "$@" > /dev/null
        awk '/^IN:/ {block = ""; next}
             /^0x[0-9a-f]+:/ {if (block == "") block = $1; size[block]++; next}
             /^Trace/ {match($0, /\[[0-9a-f]+\/[0-9a-f]+\//); split(substr($0, RSTART + 1, RLENGTH - 2), f, "/");
                       runs["0x" f[2] ":"]++}
             END {for (b in runs) total += runs[b] * size[b]; printf "%.0f\n", total}' "$work/log"
    else
        valgrind --tool=callgrind --callgrind-out-file="$work/cg" "$counter" "$@" > /dev/null 2>&1
        awk '/^totals:/ {print $2}' "$work/cg"
    fi
}

per_vertex() {
    local a b
    a=$(count "$1" $rings $short)
    b=$(count "$1" $rings $long)
    awk -v a="$a" -v b="$b" -v f=$((long - short)) -v n=$vertices 'BEGIN {printf "%.1f", (b - a) / f / n}'
}

for what in ours press0 press1 press2 press1.5; do
    echo "$what $(per_vertex $what)"
done
