#!/usr/bin/env bash
# Runs every test. Programs run headless; the window tests get a virtual X
# display from xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"
if command -v xvfb-run >/dev/null 2>&1; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest --test-dir build --output-on-failure -j "$jobs" "$@"
fi
exec ctest --test-dir build --output-on-failure -j "$jobs" "$@"
