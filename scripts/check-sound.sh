#!/usr/bin/env bash
# Listens to the game as a player hears it (`make sound-check`; not part of
# `make test`): installs what it needs, builds the game in build/, then
# scripts/check_sound.py plays a new game in a real window on a private sound
# server and display, and judges the recording (its header says how). Prints a
# table and PASS or FAIL (exit status 0 or 1).
# KEEP=1 keeps the work folder (recordings, event logs, the game's output);
# GAME=PATH listens to another build of the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-deps.sh --sound-check
if [ ! -f build/build.ninja ]; then cmake -S . -B build -G Ninja; fi
cmake --build build -j "${JOBS:-4}" --target cryptwright

exec /usr/bin/python3 scripts/check_sound.py "${GAME:-$PWD/build/cryptwright}" "$PWD/build"
