#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test headless,
# once plainly (warnings as errors) and once under the address and
# undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

tools/deps.sh
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8 LC_ALL=C.UTF-8

presets=("$@")
if ((${#presets[@]} == 0)); then
  presets=(dev asan)
fi

for preset in "${presets[@]}"; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset"
done
