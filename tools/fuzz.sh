#!/usr/bin/env bash
# Runs every fuzz target under libFuzzer for a bounded time:
#   tools/fuzz.sh BUILD_DIR [SECONDS_PER_TARGET] [PARALLEL]   (BUILD_DIR configured with FW_FUZZ=ON)
# Each target starts from its kept corpus (tests/fuzz/corpus/<target>) and the inputs that
# once crashed it (tests/fuzz/regressions/<target>); PARALLEL targets (default 2) run at once.
# Inputs found along the way stay in a scratch folder; a crash is written to
# tests/fuzz/regressions/<target>/ and fails the run: commit it there once fixed, and every
# build replays it from then on (the fuzz.replay.* tests).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: tools/fuzz.sh BUILD_DIR [SECONDS_PER_TARGET] [PARALLEL]}
export FUZZ_SECONDS=${2:-60}
parallel=${3:-2}
export FUZZ_BIN="$build/fumewick_fuzz"
[ -x "$FUZZ_BIN" ] || { echo "fuzz: $FUZZ_BIN is missing (configure with -DFW_SANITIZE=ON -DFW_FUZZ=ON)"; exit 2; }
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export FUZZ_SCRATCH=$(mktemp -d)
trap 'rm -rf "$FUZZ_SCRATCH"' EXIT

run_target() {
  local t=$1 log="$FUZZ_SCRATCH/$1.log" start status
  mkdir -p "$FUZZ_SCRATCH/$t" "tests/fuzz/regressions/$t"
  start=$(date +%s)
  # Leaks are looked for once, when the run ends: looking after every input whose allocations
  # do not balance (a cache that grows) costs more than the fuzzing itself.
  if FW_FUZZ_TARGET=$t "$FUZZ_BIN" -max_total_time="$FUZZ_SECONDS" -timeout=20 -rss_limit_mb=2048 -detect_leaks=0 \
       -max_len=65536 -print_final_stats=1 -artifact_prefix="tests/fuzz/regressions/$t/" \
       "$FUZZ_SCRATCH/$t" "tests/fuzz/corpus/$t" "tests/fuzz/regressions/$t" >"$log" 2>&1; then
    status="clean"
  else
    status="CRASH (input kept in tests/fuzz/regressions/$t/)"
    grep -E 'ERROR|SUMMARY|runtime error|==[0-9]+==' "$log" | head -20 >&2 || true
  fi
  echo "fuzz $t: $(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1) executions in" \
       "$(( $(date +%s) - start )) s, $(ls "$FUZZ_SCRATCH/$t" | wc -l) new corpus inputs, $status"
  [ "$status" = clean ]
}
export -f run_target
printf '%s\n' template settings script remote_config catalogue push_inbox |
  xargs -P "$parallel" -I{} bash -c 'run_target {}'
