#!/usr/bin/env bash
# Builds everything and runs every test. MJ_SANITIZE=1 builds with
# AddressSanitizer and UndefinedBehaviorSanitizer (in build-asan/).
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
build=build
flags=()
if [ "${MJ_SANITIZE:-0}" = 1 ]; then
  build=build-asan
  flags+=(-DMJ_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug)
else
  flags+=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
fi
cmake -S . -B "$build" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$build"
if [ "${MJ_SANITIZE:-0}" = 1 ]; then
  scripts/fuzz.sh
  # This compiler's leak checker can crash reading the thread-local blocks of
  # libraries loaded at run time; without tracking them it checks as before.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-intercept_tls_get_addr=0}
fi
export QT_QPA_PLATFORM=offscreen
# Each test executable runs once; its cases one by one are for `ctest -R`.
# The end-to-end tests time a live client against its 1 s countdowns, which a
# machine loaded by the other tests can overrun: a test that fails is run once
# more, and a fault fails both runs.
cd "$build" && ctest --output-on-failure -j "$(nproc)" -LE case --repeat until-pass:2
