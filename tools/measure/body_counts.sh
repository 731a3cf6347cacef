#!/usr/bin/env bash
# Instructions per vertex of the soft body's frame (one finger kneading: press, springs,
# write-back, bounds, normals) on the slime as the toy shows it ("ours") and on a squishy's grid
# ("squishy"), and of the slime's pressure pass alone for each falloff exponent the types use:
# the difference of two runs of twirl_slime_count of different lengths, so that start-up is not
# counted. Counted by callgrind, or by qemu-arm's block log for an armhf build.
#
#   tools/measure/body_counts.sh COUNTER [qemu]     COUNTER: path to twirl_slime_count
set -euo pipefail
counter=$1
how=${2:-callgrind}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
short=10 long=30
# The emulator's log grows with every block run: fewer frames there.
[ "$how" = qemu ] && short=2 long=6

# Instructions of one run: callgrind's total, or the sum over qemu's executed blocks of their sizes.
count() {
    if [ "$how" = qemu ]; then
        # in_asm lists each translated block once; exec logs each block run (unchained, every run).
        qemu-arm -L /usr/arm-linux-gnueabihf -d in_asm,exec,nochain -D "$work/log" "$counter" "$@" > "$work/out"
        awk '/^IN:/ {block = ""; next}
             /^0x[0-9a-f]+:/ {if (block == "") block = $1; size[block]++; next}
             /^Trace/ {match($0, /\[[0-9a-f]+\/[0-9a-f]+\//); split(substr($0, RSTART + 1, RLENGTH - 2), f, "/");
                       runs["0x" f[2] ":"]++}
             END {for (b in runs) total += runs[b] * size[b]; printf "%.0f\n", total}' "$work/log"
    else
        valgrind --tool=callgrind --callgrind-out-file="$work/cg" "$counter" "$@" > "$work/out" 2> /dev/null
        awk '/^totals:/ {print $2}' "$work/cg"
    fi
}

# The counter prints its body's vertex count.
per_vertex() {
    local a b n
    a=$(count "$1" "$2" $short)
    b=$(count "$1" "$2" $long)
    n=$(awk '/ vertices,/ {print $1}' "$work/out")
    awk -v a="$a" -v b="$b" -v f=$((long - short)) -v n="$n" 'BEGIN {printf "%.1f", (b - a) / f / n}'
}

echo "ours $(per_vertex ours slime)"
echo "squishy $(per_vertex ours squishy)"
for what in press0 press1 press2 press1.5; do
    echo "$what $(per_vertex $what slime)"
done
