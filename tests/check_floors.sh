#!/usr/bin/env bash
# Each folder of src/ includes only the floors below it (and its own).
# Usage: check_floors.sh SRC_DIR
set -u
src="$1"
# Floor by floor from the ground up; folders on one line share a floor and do not
# use each other. The front ends stand side by side on top; main() alone may use both.
floors=(platform shell data "cave encounters maptool" screens battle controller game "app driver")
status=0
below=""
for floor in "${floors[@]}"; do
  for dir in $floor; do
    allowed="$below $dir"
    while IFS= read -r line; do
      file="${line%%:*}"
      target=$(sed -E 's/.*#include "([a-z_]+)\/.*/\1/' <<<"$line")
      case " $allowed " in *" $target "*) continue ;; esac
      [ "$file" = "$src/shell/save_slots.cpp" ] && [ "$target" = cave ] && continue  # re-reads the cave map
      [ "$file" = "$src/app/main.cpp" ] && [ "$target" = driver ] && continue          # picks the front end
      echo "$line: $dir uses $target"
      status=1
    done < <(grep -Hn '^#include "[a-z_]*/' "$src/$dir"/*.h "$src/$dir"/*.cpp 2>/dev/null)
  done
  below="$below $floor"
done
exit $status
