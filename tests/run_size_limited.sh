#!/usr/bin/env bash
# Runs one end-to-end script like run_script.sh, with slot 0 already saved and a
# file-size limit below a slot's size (40 KiB; a slot is about 46 KB). The game
# must live through the cut save, and the old slot must stay byte for byte.
set -euo pipefail
game=$1 build=$2 script=$3
root="$build/e2e/$(basename "$script" .txt)"
rm -rf "$root"
mkdir -p "$root/save"
ln -s "$build/fdat" "$root/fdat"
ln -s "$build/resources" "$root/resources"
old="the slot as it was"
printf '%s' "$old" >"$root/save/save00.txt"
cd "$root"
status=0
(ulimit -f 40 && exec "$game" --script "$script" --root "$root") || status=$?
if [ "$status" -ne 0 ]; then
  echo "the game ended with status $status"
  exit 1
fi
if [ "$(cat "$root/save/save00.txt")" != "$old" ]; then
  echo "the old slot changed"
  exit 1
fi
