#!/usr/bin/env bash
# Runs a test program against a private X server (Xvfb) without a window
# manager, on a display number the server picks free.
#   run_under_xvfb.sh PROGRAM [ARGS...]
set -euo pipefail
dir=$(mktemp -d)
xvfb=
cleanup() {
    if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; fi
    rm -rf "$dir"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
xvfb=$!
# The server writes its display number once it takes clients; 20 s is a guard
# against one that never starts, not a bound.
for _ in $(seq 200); do
    if [ -s "$dir/display" ] || ! kill -0 "$xvfb" 2>/dev/null; then break; fi
    sleep 0.1
done
if [ ! -s "$dir/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$dir/xvfb.log" >&2
    exit 1
fi
DISPLAY=":$(head -n1 "$dir/display")" QT_QPA_PLATFORM=xcb "$@"
