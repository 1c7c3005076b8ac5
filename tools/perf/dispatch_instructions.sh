#!/usr/bin/env bash
# Instructions per received frame of a recorded hand (bench/recorded_hand.bin)
# through the receive ring, the frame reader and the dispatcher, counted by
# callgrind inside the receiving routines only (start-up and the rest of the
# main tick are not counted). Prints the figure outside drawing, which is the
# one held to 20,000 instructions a frame.
#
#     tools/perf/dispatch_instructions.sh [repeats]
set -euo pipefail
cd "$(dirname "$0")/../.."
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-3}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMJ_BENCH=ON >/dev/null
cmake --build build --target dispatch_replay
repeats=${1:-3}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" \
  --toggle-collect='Connection::StoreReceivedBytes(*' --toggle-collect='Connection::ReceiveFrame()' \
  build/bench/dispatch_replay bench/recorded_hand.bin "$repeats" >"$out/replay.txt" 2>"$out/valgrind.txt" ||
  { cat "$out/valgrind.txt" >&2; exit 1; }
frames=$(awk '/^frames/ {print $2}' "$out/replay.txt")
python3 tools/perf/callgrind_split.py "$out/callgrind.out" "$frames"
