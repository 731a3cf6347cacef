#!/usr/bin/env bash
# Serves the page built by tools/web/build.sh on 127.0.0.1 (port 8080, or the
# first argument). HOST=0.0.0.0 lets a phone on the same network open it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/../../build-web"
port=${1:-8080}
host=${HOST:-127.0.0.1}
[ -f index.html ] || { echo "no page here: run tools/web/build.sh first" >&2; exit 2; }
echo "playing at http://$host:$port/index.html"
exec python3 "$here/serve.py" "$host" "$port" .
