#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz) with clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs each for SECONDS over its corpus: the seeds made from the tests and scenarios, and what earlier runs
# found (build-fuzz/corpus/<target>). A fault stops the run; the input that caused it is kept in
# build-fuzz/faults/<target>/. Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (default 60 s, every target)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/bootstrap.sh"

seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(packet_decoder json_reader rooms_codec dispatcher websocket_reader)

jobs=$(( $(nproc) < 6 ? $(nproc) : 6 ))
build="$top/build-fuzz"
CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVENTRO_WERROR=ON \
  -DVENTRO_FUZZ=ON -DVENTRO_SANITIZE=ON -DVENTRO_BENCH=OFF >/dev/null
build_log="$build/fuzz-build.log"
if ! cmake --build "$build" -j "$jobs" --target "${targets[@]/#/fuzz_}" >"$build_log" 2>&1; then
  cat "$build_log" >&2
  exit 1
fi
node "$top/tests/fuzz/make-seeds.js" "$build/seeds"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for t in "${targets[@]}"; do
  corpus="$build/corpus/$t"
  faults="$build/faults/$t"
  mkdir -p "$corpus" "$faults"
  echo "fuzz.sh: $t for ${seconds} s"
  if ! (cd "$faults" && "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
        -rss_limit_mb=4096 -print_final_stats=1 "$corpus" "$build/seeds/$t" >"$build/$t.log" 2>&1); then
    tail -n 60 "$build/$t.log" >&2
    failed+=("$t")
  else
    grep -E '^stat::number_of_executed_units|^Done' "$build/$t.log" | tr '\n' ' ' | sed 's/^/  /'
    echo
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz.sh: faults found by ${failed[*]} (inputs in $build/faults/)" >&2
  exit 1
fi
echo "fuzz.sh: ${targets[*]}: nothing found in ${seconds} s each"
