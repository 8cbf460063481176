#!/usr/bin/env bash
# Sets the machine up, builds the client and runs it. Extra arguments go to the runner.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/bootstrap.sh"

build="$top/build"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target ventro
exec "$build/app/ventro" --assets "$top/assets" --data "${VENTRO_DATA:-$HOME/.local/share/ventro}" "$@"
