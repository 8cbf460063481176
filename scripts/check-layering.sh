#!/usr/bin/env bash
# The layering check: fails when engine/ includes src/ or app/, when the link (src/link) includes a
# subsystem other than the shell, or when the subsystems' includes (.cpp and .h) form a cycle.
# Usage: scripts/check-layering.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cd "$top"

subsystems=()
for d in src/*/; do subsystems+=("$(basename "$d")"); done
alt=$(IFS='|'; echo "${subsystems[*]}")
failed=0

# What the files under a folder include, in quotes or angle brackets: "file:line:path", the path with any
# leading ./ and ../ taken off, and with "src/" taken off too when `2` is "from-src".
includes() {
  local strip='s%^%%'
  if [ "${2:-}" = from-src ]; then strip='s%^([^:]*:[0-9]+:)src/%\1%'; fi
  { grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' --include='*.h' --include='*.cpp' "$1" || true; } |
    sed -E 's%^([^:]*:[0-9]+:)[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([^">]*)[">].*%\1\2%' |
    sed -E 's%^([^:]*:[0-9]+:)((\.|\.\.)/)+%\1%' | sed -E "$strip"
}

bad=$(includes engine | grep -E ":[0-9]+:((src|app)/|($alt)/)" || true)
if [ -n "$bad" ]; then
  echo "layering: engine/ includes the game's code:"
  echo "$bad"
  failed=1
fi

others=$(printf '%s\n' "${subsystems[@]}" | grep -vxE 'shell|link' | paste -sd'|')
bad=$(includes src/link from-src | grep -E ":[0-9]+:($others)/" || true)
if [ -n "$bad" ]; then
  echo "layering: the link includes a subsystem other than the shell:"
  echo "$bad"
  failed=1
fi

# One edge "from to" per subsystem including another; tsort finds any cycle among them.
edges=$(for s in "${subsystems[@]}"; do
  includes "src/$s" from-src | sed -nE "s%^[^:]*:[0-9]+:($alt)/.*%\1%p" |
    grep -vx "$s" | sort -u | sed "s|^|$s |"
done)
if [ -n "$edges" ]; then
  loop=$(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null || true)
  if [ -n "$loop" ]; then
    echo "layering: the subsystems' includes form a cycle:"
    echo "$loop"
    echo "includes between subsystems (from to):"
    printf '%s\n' "$edges"
    failed=1
  fi
fi

if [ "$failed" -ne 0 ]; then exit 1; fi
echo "layering: ok (${#subsystems[@]} subsystems)"
