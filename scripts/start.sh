#!/usr/bin/env bash
# Starts the menu from the installed directory (build/bin), where the programs
# find their data and font files.
set -euo pipefail
cd "$(dirname "$0")/../build/bin"
if [ -x ./SkyIndex ]; then
  exec ./SkyIndex
fi
echo "The menu SkyIndex is not built yet; these programs are:"
found=""
for f in *; do
  if [ -f "$f" ] && [ -x "$f" ]; then echo "  $f"; found="$f"; fi
done
if [ -n "$found" ]; then
  echo "Starting $found"
  exec "./$found"
fi
