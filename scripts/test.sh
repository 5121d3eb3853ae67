#!/usr/bin/env bash
# Runs every test: the CTest tests (the programs run headless; the window
# tests get a virtual X display from xvfb-run), then every program again along
# its main road, built with the address and undefined-behaviour sanitizers (any
# report fails), then the fuzz targets of every reader of outside text for a
# bounded time (VT_FUZZ_SECONDS per target, default 60).
#
#   scripts/test.sh                 all of it
#   scripts/test.sh CTEST-OPTIONS   the CTest tests alone, with those options
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

# No test may hang the run: each is stopped after five minutes.
run_ctest() {
  if command -v xvfb-run >/dev/null 2>&1; then
    xvfb-run -a -s "-screen 0 1280x1024x24" ctest --timeout 300 "$@"
  else
    ctest --timeout 300 "$@"
  fi
}

if [ $# -gt 0 ]; then
  run_ctest --test-dir build --output-on-failure -j "$jobs" "$@"
  exit
fi

run_ctest --test-dir build --output-on-failure -j "$jobs"

echo "== every program again, built with the sanitizers"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVT_SANITIZE=ON -DVT_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j "$jobs" --target suite_program_tests
ctest --timeout 300 --test-dir build-asan -L suite_programs --output-on-failure -j "$jobs"

echo "== the readers of outside text, fuzzed"
./scripts/fuzz.sh "${VT_FUZZ_SECONDS:-60}"
