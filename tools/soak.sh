#!/usr/bin/env bash
# Random-input soak: the game's random play (--mash) over all 300 levels, under the
# sanitizer build, for a bounded time:
#   tools/soak.sh BUILD_DIR [RUNS_PER_LEVEL] [SECONDS]
# Every level is opened RUNS times (default 2) for up to 25 random actions each, in two
# games side by side (levels 1-150 and 151-300). A memory error or undefined behaviour stops
# a game with a report, which fails the soak, and so does going past SECONDS (default 900) of
# real time. Prints each game's summary and the statements run.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: tools/soak.sh BUILD_DIR [RUNS_PER_LEVEL] [SECONDS]}
runs=${2:-2}
seconds=${3:-900}
export ASAN_OPTIONS="${ASAN_OPTIONS:-halt_on_error=1:detect_leaks=0:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-halt_on_error=1:print_stacktrace=1}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
start=$(date +%s)
pids=()
for range in 1-150 151-300; do
  mkdir -p "$work/$range"
  timeout --signal=KILL "$seconds" "$build/fumewick" --headless --unlock-all --fresh --data-dir "$work/$range" \
    --mash "$range" --runs "$runs" --actions 25 --seed "${SOAK_SEED:-1}" \
    >"$work/$range.out" 2>"$work/$range.err" &
  pids+=($!)
done
failed=0
statements=0
for i in 0 1; do
  range=$([ $i -eq 0 ] && echo 1-150 || echo 151-300)
  code=0
  wait "${pids[$i]}" || code=$?
  if [ $code -ne 0 ] || grep -qE 'ERROR: AddressSanitizer|runtime error' "$work/$range.err"; then
    grep -E -A30 'ERROR: AddressSanitizer|runtime error' "$work/$range.err" | head -60 || true
    tail -3 "$work/$range.out"
    echo "soak $range: FAILED (exit $code)"
    failed=1
    continue
  fi
  summary=$(tail -1 "$work/$range.out")
  echo "soak: $summary"
  actions=$(sed -n 's/.*seed [0-9]*: \([0-9]*\) actions.*/\1/p' <<<"$summary")
  statements=$(( statements + actions + 150 * runs ))
done
[ $failed -eq 0 ] || exit 1
echo "soak: $statements statements run (the actions and each session's level), no sanitizer report, $(( $(date +%s) - start )) s"
