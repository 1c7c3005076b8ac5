#!/usr/bin/env bash
# Builds the client and starts it against the scripted game server and a
# stand-in game hall on this machine, so the table window appears logged in.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target mjtable
exec python3 tests/e2e/demo.py build/app/mjtable "$@"
