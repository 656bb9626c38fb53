#!/usr/bin/env bash
# Each folder of src/ includes only the floors below it (and its own), and only
# the sound output sees SDL (and ALSA beneath it). One pass over all includes.
# Usage: check_floors.sh SRC_DIR
set -u
src="${1%/}"
[ -d "$src" ] || { echo "check_floors.sh: no folder $src"; exit 2; }
grep -rHn --include='*.h' --include='*.cpp' -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$src" |
  awk -v src="$src/" '
BEGIN {
  # Floor by floor from the ground up; folders on one floor share it and do not
  # use each other. The front ends stand side by side on top; main() alone may use both.
  n = split("platform shell data cave,encounters,maptool screens battle controller game app,driver", floors, " ")
  for (i = 1; i <= n; ++i) {
    m = split(floors[i], dirs, ",")
    for (j = 1; j <= m; ++j) level[dirs[j]] = i
  }
  allowedPair[src "shell/save_slots.cpp" " cave"] = 1    # re-reads the cave map
  allowedPair[src "app/main.cpp" " driver"] = 1            # picks the front end
  soundFile = src "platform/sdl_sound.cpp"
  status = 0
}
{
  split($0, f, ":")
  file = f[1]
  rel = substr(file, length(src) + 1)
  dir = rel; sub(/\/.*/, "", dir)
  if (!(dir in level)) { print file ": folder " dir " stands on no floor"; status = 1; next }
  if (match($0, /#[[:space:]]*include[[:space:]]*[<"](SDL|alsa\/)/) && file != soundFile) {
    print $0 ": only the sound output sees SDL and ALSA"; status = 1; next
  }
  if (!match($0, /#[[:space:]]*include[[:space:]]*"[a-z_]+\//)) next
  target = substr($0, RSTART, RLENGTH - 1); sub(/.*"/, "", target)
  if (target == dir || ((target in level) && level[target] < level[dir])) next
  if ((file " " target) in allowedPair) next
  print $0 ": " dir " uses " target
  status = 1
}
END { exit status }'
