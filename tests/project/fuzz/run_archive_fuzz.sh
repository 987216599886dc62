#!/bin/bash
# Builds the project archive fuzz target with clang under ASan and UBSan and runs it for a while.
#   tests/project/fuzz/run_archive_fuzz.sh [seconds] [build-dir]
# Not part of ctest: a run takes minutes. Seeds are archives written by the project's own archive writer.
target_name=fuzz_projectarchive
source "$(dirname "$0")/fuzz_build.sh"

target="$build/tests/project/fuzz/fuzz_projectarchive"
corpus="$build/archive-corpus"
mkdir -p "$corpus"
KLZ_ARCHIVE_SEEDS="$corpus" "$target"
"$target" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 "$corpus"
