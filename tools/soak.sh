#!/usr/bin/env bash
# The long soak: the random player on SEEDS seeds of EVENTS events each, one
# after the other, each on a fresh data folder, with the normal build. For each
# seed it prints events per second, the resident memory early on and at the end
# and the peak; the first broken rule stops the soak with its seed.
#
#   tools/soak.sh                       # ten seeds (1..10) of a million events
#   tools/soak.sh 3 200000 50           # three seeds from 50 of 200,000 events
set -euo pipefail
cd "$(dirname "$0")/.."
seeds=${1:-10}
events=${2:-1000000}
first=${3:-1}
game=${GAME:-./build/twirl}
out=${SOAK_DIR:-build/soak}
mkdir -p "$out"
[ -x "$game" ] || { echo "build the game first (cmake --build --preset default)"; exit 1; }

rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$1/status" 2>/dev/null || echo 0; }

for ((seed = first; seed < first + seeds; ++seed)); do
  data="$out/data-$seed"
  rm -rf "$data"
  start=$(date +%s.%N)
  "$game" --headless --monkey "$seed" --events "$events" --data-dir "$data" > "$out/seed-$seed.log" 2>&1 &
  pid=$!
  early=0 peak=0 last=0 samples=0
  while kill -0 "$pid" 2>/dev/null; do
    sleep 5
    now=$(rss_kb "$pid")
    [ "${now:-0}" -gt 0 ] || continue
    samples=$((samples + 1))
    [ "$samples" -eq 2 ] && early=$now
    [ "$now" -gt "$peak" ] && peak=$now
    last=$now
  done
  rc=0
  wait "$pid" || rc=$?
  secs=$(echo "$(date +%s.%N) - $start" | bc)
  printf 'seed %d: exit %d, %d events in %.0f s (%.0f events/s), memory %d kB early, %d kB at the end, %d kB peak\n' \
    "$seed" "$rc" "$events" "$secs" "$(echo "$events / $secs" | bc -l)" "$early" "$last" "$peak"
  tail -n 1 "$out/seed-$seed.log"
  if [ "$rc" -ne 0 ]; then
    echo "seed $seed broke a rule; replay: $game --headless --monkey $seed --events $events --data-dir DIR"
    exit 1
  fi
done
