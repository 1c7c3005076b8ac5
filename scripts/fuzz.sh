#!/usr/bin/env bash
# Builds the GIF fuzz target with clang in build-fuzz/ and runs it from the
# program's GIF pictures for a bounded number of runs (MJ_FUZZ_RUNS, 20000 by
# default). A crash, a leak or a sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-3}
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz
# Seeds stay as they are; what the search finds goes to its own folder.
mkdir -p build-fuzz/seeds build-fuzz/corpus
cp assets/pictures/*.gif build-fuzz/seeds/
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
build-fuzz/gif_fuzz -runs="${MJ_FUZZ_RUNS:-20000}" -max_len=40000 -timeout=10 -print_final_stats=1 \
  build-fuzz/corpus build-fuzz/seeds
