#!/usr/bin/env bash
# Builds the engine and link tests with clang under AddressSanitizer and UndefinedBehaviorSanitizer and runs them.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/bootstrap.sh"

jobs=$(( $(nproc) < 8 ? $(nproc) : 8 ))
build="$top/build-sanitize"
CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVENTRO_WERROR=ON \
  -DVENTRO_SANITIZE=ON -DVENTRO_BENCH=OFF >/dev/null
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 600 -L unit
# The server link's scene tests (scripted client and the stand-in over TLS).
"$build/tests/test_scene_link"
