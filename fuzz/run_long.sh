#!/usr/bin/env bash
# Runs every fuzz target longer than CI does and prints the executions each
# reached (libFuzzer's final stats).
#
#   fuzz/run_long.sh [SECONDS]     each target runs SECONDS (default 600)
#
# The targets, limits and failure rules are those of scripts/fuzz.sh, which
# this runs; VT_JOBS bounds how many run at once.
set -uo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-600}"
./scripts/fuzz.sh "$seconds"
rc=$?
echo
printf '%-18s %14s %10s\n' target executions exec/s
for log in build-fuzz/fuzz-logs/*.log; do
  name="fuzz_$(basename "$log" .log)"
  execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  printf '%-18s %14s %10s\n' "$name" "${execs:-?}" "$(( ${execs:-0} / seconds ))"
done
exit "$rc"
