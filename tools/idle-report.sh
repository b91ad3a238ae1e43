#!/usr/bin/env bash
# Lists the levels that, left alone for three seconds after they open, still want a frame at
# the full rate, and who wants it (the harness's `expect still`):
#   tools/idle-report.sh [BUILD] [FIRST-LAST]      (default build, 1-300)
# A level that only waits for the player should draw its decorations at the idle rate at
# most; each line names the component to give a WantsFrame answer. Exits 1 when any level
# does (ctest idle.levels runs it over all 300).
set -u
build=${1:-build}
range=${2:-1-300}
first=${range%-*} last=${range#*-}
script=$(mktemp) data=$(mktemp -d)
trap 'rm -rf "$script" "$data"' EXIT
busy=0
for n in $(seq "$first" "$last"); do
  printf 'level %d\nwait 3\nexpect still\n' "$n" > "$script"
  if ! out=$(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$build/fumewick" --headless --unlock-all \
               --fresh --data-dir "$data" --script "$script" 2>&1); then
    echo "level $n: $(printf '%s\n' "$out" | sed -n 's/.*expect still: //p' | tail -1)"
    busy=$((busy + 1))
  fi
done
echo "$busy of $((last - first + 1)) levels want every frame at rest"
[ "$busy" -eq 0 ]
