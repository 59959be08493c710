#!/usr/bin/env bash
# Installs what is missing, builds the handbook and starts it.
set -euo pipefail
cd "$(dirname "$0")"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "run.sh: no display found (DISPLAY and WAYLAND_DISPLAY are unset); start it from a desktop session." >&2
  exit 1
fi

tools/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release --target quarvel
exec build/release/app/quarvel "$@"
