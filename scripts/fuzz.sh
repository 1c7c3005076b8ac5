#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs each for a bounded
# number of runs, each number from its own variable, and for at most
# MJ_FUZZ_SECONDS seconds (45) a target, so that the whole step stays within a
# few minutes on two cores:
#   gif_fuzz         the program's GIF pictures         MJ_FUZZ_RUNS (20000)
#   dispatch_fuzz    fuzz/corpus_dispatch               MJ_DISPATCH_FUZZ_RUNS (3000)
#   score_list_fuzz  fuzz/corpus_score_list             MJ_SCORE_LIST_FUZZ_RUNS (2000)
#   chat_ini_fuzz    fuzz/corpus_chat_ini, chat.ini     MJ_CHAT_INI_FUZZ_RUNS (2000)
#   watch_line_fuzz  fuzz/corpus_watch_line             MJ_WATCH_LINE_FUZZ_RUNS (300)
#   chat_frame_fuzz  fuzz/corpus_chat_frame             MJ_CHAT_FRAME_FUZZ_RUNS (20000)
#   match_list_fuzz  fuzz/corpus_match_list             MJ_MATCH_LIST_FUZZ_RUNS (500)
#   match_channel_fuzz fuzz/corpus_match_channel        MJ_MATCH_CHANNEL_FUZZ_RUNS (300)
#   props_fuzz       fuzz/corpus_props                  MJ_PROPS_FUZZ_RUNS (600)
#   video_fuzz       fuzz/corpus_video                  MJ_VIDEO_FUZZ_RUNS (800)
#   rewards_fuzz     fuzz/corpus_rewards                MJ_REWARDS_FUZZ_RUNS (600)
# A crash, a hang, a leak or a sanitizer report fails the run; the finding is
# saved in build-fuzz/ as crash-*, timeout-* or leak-*.
set -euo pipefail
cd "$(dirname "$0")/.."
export CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-3}
targets=(gif_fuzz dispatch_fuzz score_list_fuzz chat_ini_fuzz watch_line_fuzz chat_frame_fuzz match_list_fuzz
  match_channel_fuzz props_fuzz video_fuzz rewards_fuzz)
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target "${targets[@]}"
export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS=suppressions=$PWD/fuzz/lsan.supp

# fuzz <target> <runs> <max_len> [libFuzzer options...] -- <seed folders...>
# Seeds stay as they are; what the search finds goes to build-fuzz/corpus_<target>.
fuzz() {
  local target=$1 runs=$2 max_len=$3 options=()
  shift 3
  while [[ $1 != -- ]]; do options+=("$1"); shift; done
  shift
  mkdir -p "build-fuzz/corpus_$target"
  "build-fuzz/$target" -runs="$runs" -max_total_time="${MJ_FUZZ_SECONDS:-45}" -max_len="$max_len" \
    -timeout=30 -print_final_stats=1 -artifact_prefix=build-fuzz/ "${options[@]}" "build-fuzz/corpus_$target" "$@"
}

mkdir -p build-fuzz/seeds_gif build-fuzz/seeds_chat_ini
cp assets/pictures/*.gif build-fuzz/seeds_gif/
cp assets/chat.ini build-fuzz/seeds_chat_ini/
fuzz gif_fuzz "${MJ_FUZZ_RUNS:-20000}" 40000 -- build-fuzz/seeds_gif
# The targets on a whole client reuse it from input to input, so memory it
# keeps across inputs is no leak; leaks are checked once, at the end, where
# all a client holds is still reachable. The watch line gets a client of its
# own for every input, and so its leaks are checked after every input.
fuzz dispatch_fuzz "${MJ_DISPATCH_FUZZ_RUNS:-3000}" 16384 -detect_leaks=0 -- fuzz/corpus_dispatch
fuzz score_list_fuzz "${MJ_SCORE_LIST_FUZZ_RUNS:-2000}" 4096 -detect_leaks=0 -- fuzz/corpus_score_list
fuzz chat_ini_fuzz "${MJ_CHAT_INI_FUZZ_RUNS:-2000}" 4096 -detect_leaks=0 -- fuzz/corpus_chat_ini \
  build-fuzz/seeds_chat_ini
fuzz watch_line_fuzz "${MJ_WATCH_LINE_FUZZ_RUNS:-300}" 512 -- fuzz/corpus_watch_line
fuzz chat_frame_fuzz "${MJ_CHAT_FRAME_FUZZ_RUNS:-20000}" 273 -detect_leaks=0 -- fuzz/corpus_chat_frame
# The search may lengthen a list up to the limit from its first run: by
# default it lets inputs grow past the longest seed only slowly, which a
# bounded run never gets to.
fuzz match_list_fuzz "${MJ_MATCH_LIST_FUZZ_RUNS:-500}" 65536 -len_control=0 -detect_leaks=0 -- fuzz/corpus_match_list
fuzz match_channel_fuzz "${MJ_MATCH_CHANNEL_FUZZ_RUNS:-300}" 16384 -detect_leaks=0 -- fuzz/corpus_match_channel
fuzz props_fuzz "${MJ_PROPS_FUZZ_RUNS:-600}" 16384 -detect_leaks=0 -- fuzz/corpus_props
fuzz video_fuzz "${MJ_VIDEO_FUZZ_RUNS:-800}" 1024 -detect_leaks=0 -- fuzz/corpus_video
fuzz rewards_fuzz "${MJ_REWARDS_FUZZ_RUNS:-600}" 16384 -detect_leaks=0 -- fuzz/corpus_rewards
