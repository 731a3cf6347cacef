#!/usr/bin/env bash
# Runs a command on a display of its own (Xvfb), for the checks that need a real window
# with a GL renderer; skipped (exit 77) where there is no Xvfb.
#   tests/alloc/on_xvfb.sh COMMAND [ARGS...]
set -euo pipefail
command -v Xvfb > /dev/null || { echo "no Xvfb: skipped"; exit 77; }
work=$(mktemp -d)
Xvfb -displayfd 5 -screen 0 720x1280x24 -nolisten tcp 5> "$work/display" > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2> /dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; exit 1; }
DISPLAY=":$(head -n 1 "$work/display")" "$@"
