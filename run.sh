#!/usr/bin/env bash
# Builds the client and starts it against the scripted game server and a
# stand-in game hall on this machine, so the table window appears logged in.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
# Configured once: the build step configures again by itself when a
# CMakeLists.txt changes.
if [[ ! -f build/build.ninja ]]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
targets=(mjtable)
# --props plays with the scripted props plug-in, built beside the tests.
for arg in "$@"; do
  if [[ "$arg" == --props ]]; then targets+=(props); fi
done
cmake --build build --target "${targets[@]}"
exec python3 tests/e2e/demo.py build/app/mjtable "$@"
