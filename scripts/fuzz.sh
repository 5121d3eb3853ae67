#!/usr/bin/env bash
# Fuzzes every reader of outside text for a bounded time (fuzz/README.md).
#
#   scripts/fuzz.sh [SECONDS]     each target runs SECONDS (default 60)
#
# Configures build-fuzz with clang and VT_FUZZ=ON, builds the targets of fuzz/
# and runs them, each with its seeds from fuzz/corpus/<target>/ and what it
# found in earlier runs (build-fuzz/corpus/<target>/). Exits non-zero when a
# target crashes, hangs (an input running longer than VT_FUZZ_TIMEOUT seconds,
# default 10), grows past VT_FUZZ_RSS_MB megabytes (default 2048), or a
# sanitizer reports anything; the input is then in build-fuzz/artifacts/.
# VT_JOBS (default: the processor count) bounds the build and how many targets
# run at once. It installs nothing: scripts/setup.sh installs clang.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"

seconds="${1:-60}"
if ! [[ "$seconds" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [SECONDS per target]" >&2
  exit 2
fi
timeout_s="${VT_FUZZ_TIMEOUT:-10}"
rss_mb="${VT_FUZZ_RSS_MB:-2048}"
jobs="${VT_JOBS:-$(nproc)}"
build="$root/build-fuzz"

for tool in clang clang++; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "fuzz: $tool not found (scripts/setup.sh installs it)" >&2
    exit 2
  fi
done

mkdir -p "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVT_FUZZ=ON -DVT_BUILD_BENCH=OFF >"$build/configure.log" 2>&1 || {
  cat "$build/configure.log" >&2
  exit 1
}
cmake --build "$build" -j "$jobs" --target vt_fuzz

targets=()
for src in fuzz/*_fuzz.cpp; do
  name="$(basename "$src" _fuzz.cpp)"
  targets+=("$name")
done

logs="$build/fuzz-logs"
rm -rf "$logs"
mkdir -p "$logs"
# Each target makes its work folder here; one that crashed leaves it behind.
export TMPDIR="$build/tmp"
rm -rf "$TMPDIR"
mkdir -p "$TMPDIR"

# One target: its own working corpus first (libFuzzer adds new inputs to the
# first folder only), then the committed seeds. Its exit code goes to
# fuzz-logs/<target>.rc.
run_target() {
  local name="$1" rc=0
  local work="$build/corpus/$name" artifacts="$build/artifacts/$name"
  mkdir -p "$work" "$artifacts"
  local args=(-max_total_time="$seconds" -timeout="$timeout_s" -rss_limit_mb="$rss_mb"
              -print_final_stats=1 -artifact_prefix="$artifacts/")
  if [ -f "$root/fuzz/$name.dict" ]; then args+=(-dict="$root/fuzz/$name.dict"); fi
  # The outer limit only catches a fuzzer that stops answering altogether.
  timeout --kill-after=10 "$((seconds + 4 * timeout_s + 60))" \
    "$build/fuzz-bin/fuzz_$name" "${args[@]}" "$work" "$root/fuzz/corpus/$name" \
    >"$logs/$name.log" 2>&1 || rc=$?
  echo "$rc" >"$logs/$name.rc"
}

echo "fuzz: ${#targets[@]} targets, ${seconds} s each, up to $jobs at once"
running=0
for name in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_target "$name" &
  running=$((running + 1))
done
wait

failed=0
for name in "${targets[@]}"; do
  log="$logs/$name.log"
  execs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  rc="$(cat "$logs/$name.rc" 2>/dev/null || echo none)"
  if [ "$rc" = 0 ] && ! grep -qE '^==[0-9]+==ERROR|runtime error:|^SUMMARY: ' "$log"; then
    echo "fuzz_$name: ok, ${execs:-0} executions"
  else
    failed=1
    echo "fuzz_$name: FAILED (exit $rc), log $log"
    grep -E 'ERROR|runtime error:|SUMMARY|Test unit written|deadly signal|timeout|out-of-memory' "$log" | head -20 | sed 's/^/  /'
  fi
done
exit "$failed"
