#!/usr/bin/env bash
# Instructions per received frame of a recorded hand (bench/recorded_hand.bin)
# through the receive ring, the frame reader and the dispatcher, counted by
# callgrind inside the receiving routines only (start-up and the rest of the
# main tick are not counted). Prints the figure outside drawing, which is the
# one held to 20,000 instructions a frame, drawing per frame and per hand,
# and then the instructions of one keep-alive from the socket's read on,
# held to 1,000, beside a minimal frame reader's.
#
#     tools/perf/dispatch_instructions.sh [repeats]
set -euo pipefail
cd "$(dirname "$0")/../.."
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-3}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMJ_BENCH=ON >/dev/null
cmake --build build --target dispatch_replay keep_alive_read
repeats=${1:-3}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# Replays recording $1 $2 times under callgrind; prints the frames replayed.
count() {
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" \
    --toggle-collect='Connection::StoreReceivedBytes(*' --toggle-collect='Connection::ReceiveFrame()' \
    build/bench/dispatch_replay "$1" "$2" >"$out/replay.txt" 2>"$out/valgrind.txt" ||
    { cat "$out/valgrind.txt" >&2; exit 1; }
  awk '/^frames/ {print $2}' "$out/replay.txt"
}

frames=$(count bench/recorded_hand.bin "$repeats")
echo "the recorded hand, $repeats times"
python3 tools/perf/callgrind_split.py "$out/callgrind.out" "$frames" "$repeats"

# Keep-alives from the server (command 24, every other byte zero) through a
# logged-in client's socket: its data arrival (the socket read and the
# receive ring) and its receive step (the frame read, the header and the
# dispatcher, which writes or, with the log off, skips the unknown line);
# in the same run a minimal frame reader on a socket of its own.
python3 bench/callgrind_parts.py --toggle 'Connection::Winsock1_DataArrival(*' --toggle 'Connection::ReceiveFrame()' \
  --toggle '*MinimalFrameRead*' build/bench/keep_alive_read 200
