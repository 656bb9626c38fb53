#!/usr/bin/env bash
# Runs one end-to-end script in a root of its own: the built game data (fdat/,
# resources/) linked in, and an empty save/ folder, so scripts never see or
# touch each other's saves or the player's.
set -euo pipefail
game=$1 build=$2 script=$3
name=$(basename "$script" .txt)
root="$build/e2e/$name"
rm -rf "$root"
mkdir -p "$root/save"
ln -s "$build/fdat" "$root/fdat"
ln -s "$build/resources" "$root/resources"
cd "$root"
exec "$game" --script "$script" --root "$root"
