#!/usr/bin/env bash
# Builds the game (installing what it needs on Debian 12) and opens it in a window.
set -euo pipefail
cd "$(dirname "$0")"
source tools/deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target twirl
exec ./build/twirl "$@"
