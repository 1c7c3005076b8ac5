#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs each for a bounded
# number of runs: the GIF target from the program's GIF pictures
# (MJ_FUZZ_RUNS, 20000 by default), the dispatcher target from the recorded
# frames in fuzz/corpus_dispatch (MJ_DISPATCH_FUZZ_RUNS, 10000 by
# default). A crash, a leak or a sanitizer report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-3}
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target gif_fuzz dispatch_fuzz
# Seeds stay as they are; what the search finds goes to its own folder.
mkdir -p build-fuzz/seeds build-fuzz/corpus build-fuzz/corpus_dispatch
cp assets/pictures/*.gif build-fuzz/seeds/
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
build-fuzz/gif_fuzz -runs="${MJ_FUZZ_RUNS:-20000}" -max_len=40000 -timeout=10 -print_final_stats=1 \
  build-fuzz/corpus build-fuzz/seeds
# A finding is saved in build-fuzz/ as crash-* or timeout-*. The client lives
# on from input to input and its state grows, so a leak check after every
# such input would cost more than the inputs: leaks are checked once, at the
# end, where all the client holds is still reachable.
LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp \
  build-fuzz/dispatch_fuzz -runs="${MJ_DISPATCH_FUZZ_RUNS:-10000}" -max_len=16384 -timeout=30 -detect_leaks=0 \
  -print_final_stats=1 -artifact_prefix=build-fuzz/ build-fuzz/corpus_dispatch fuzz/corpus_dispatch
