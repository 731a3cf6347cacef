#!/usr/bin/env bash
# Builds the fuzz targets (preset fuzz: clang, libFuzzer, ASan, UBSan) and runs
# each for SECONDS, side by side, starting from the corpus kept in fuzz/corpus.
# New interesting inputs collect in build-fuzz/work/<target>; a crash, hang or
# sanitizer report is written as build-fuzz/findings/<target>-crash-… — fix it,
# then copy the input into fuzz/corpus/<target> so ./test.sh replays it.
#
#   tools/fuzz.sh 600                   # every target for ten minutes
#   tools/fuzz.sh 60 scene_file         # one target for a minute
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(scene_file catalogue driver_script settings_store)
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(( $(nproc) > 4 ? 4 : $(nproc) ))"
mkdir -p build-fuzz/findings
# Scratch files (the store target writes a database per input) on tmpfs when
# there is one: about eight times the executions of a disk.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=${TMPDIR:-/dev/shm}
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/work/$t"
  ./build-fuzz/fuzz/fuzz_"$t" "build-fuzz/work/$t" "fuzz/corpus/$t" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$t-" \
    > "build-fuzz/findings/$t.log" 2>&1 &
done
wait
for t in "${targets[@]}"; do
  echo "== $t: $(grep -E '^stat::number_of_executed_units' "build-fuzz/findings/$t.log" | awk '{print $2}') executions"
  grep -E 'ERROR|SUMMARY|crash-|timeout-|oom-' "build-fuzz/findings/$t.log" | head -5 || true
done
