#!/usr/bin/env bash
# Sets up, checks the formatting, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer and warnings as errors, runs clang-tidy's chosen
# checks and then every test.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-ci"
"$root/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Debug -DLUMORA_SANITIZE=ON -DLUMORA_BENCHMARKS=ON \
    -DLUMORA_WERROR=ON
"$root/scripts/lint.sh" "$build"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1
ctest --test-dir "$build" --output-on-failure -j 2
