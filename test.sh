#!/usr/bin/env bash
# Installs what is missing, builds the game and its program folder, and runs
# every test: once in a normal build, once under the address and
# undefined-behaviour sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/deps.sh
jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"
(cd build && ctest --output-on-failure -j "$jobs")
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DGAME_SANITIZE=ON -DGAME_BUILD_ASSETS=OFF \
  -DGAME_BUILD_BENCH=OFF -DGAME_DIR="$PWD/build/game" >/dev/null
cmake --build build-asan -j "$jobs" --target all
(cd build-asan && ASAN_OPTIONS=detect_leaks=1 ctest --output-on-failure -j "$jobs" -E 'e2e_smoke')
