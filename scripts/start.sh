#!/usr/bin/env bash
# Starts the menu from the installed directory (build/bin), where the programs
# find their data and font files.
set -euo pipefail

# Without a display the programs run headless, where their keys come from a
# key script: with neither there is nothing to see and nothing to type, so say
# so before the menu starts (the programs say the same and end with code 98).
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${VT_BACKEND:-}" ] &&
   [ -z "${VT_KEYS:-}" ] && [ -z "${VT_KEYS_FILE:-}" ]; then
  echo "vantorim: no display was found (DISPLAY and WAYLAND_DISPLAY are not set) and no key script was given" \
       "(VT_KEYS or VT_KEYS_FILE), so the menu has neither a window nor keys; start it from a desktop session," \
       "or see the README's section \"Scripting a program: the headless backend\"" >&2
  exit 98
fi

# The menu, and only the menu, from the build's installed directory.
bin="$(dirname "$0")/../build/bin"
if [ ! -x "$bin/SkyIndex" ] || [ ! -f "$bin/SkyIndex" ]; then
  echo "build/bin/SkyIndex is missing: run scripts/setup.sh first" >&2
  exit 1
fi
cd "$bin"
exec ./SkyIndex
