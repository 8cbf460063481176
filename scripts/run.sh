#!/usr/bin/env bash
# Sets the machine up, builds the client and runs it. Extra arguments go to the runner.
# Without a --server argument it first starts the stand-in game server (tests/standin) over TLS, with a
# CA made for this run and the lobby scenario (the sign-in, then the lobbies; STANDIN_SCENARIO overrides
# it), and points the client at it; the stand-in stops when the client does.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/bootstrap.sh"

build="$top/build"
# The build says nothing unless it fails.
mkdir -p "$build"
if ! { cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo &&
       cmake --build "$build" -j "$(nproc)" --target ventro; } >"$build/run-build.log" 2>&1; then
  cat "$build/run-build.log" >&2
  echo "run.sh: the build failed" >&2
  exit 1
fi
runner=("$build/app/ventro" --assets "$top/assets" --data "${VENTRO_DATA:-$HOME/.local/share/ventro}")

for arg in "$@"; do
  if [ "$arg" = "--server" ] || [ "$arg" = "--help" ] || [ "$arg" = "-h" ]; then
    exec "${runner[@]}" "$@"
  fi
done

scenario=${STANDIN_SCENARIO:-$top/tests/standin/scenarios/lobby.json}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/ventro-standin-XXXXXX")
standin_pid=""
cleanup() {
  if [ -n "$standin_pid" ]; then
    kill "$standin_pid" 2>/dev/null || true
    wait "$standin_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

"$top/tests/standin/make-certs.sh" "$tmp/certs"
# The rooms service's tokens, one per demo player, made for this run and readable by this user alone.
mkdir -p "$tmp/rooms" && chmod 700 "$tmp/rooms"
players=(Asha Ravi)
{
  printf '{'
  sep=""
  for p in "${players[@]}"; do
    token=$(head -c 24 /dev/urandom | od -An -tx1 | tr -d ' \n')
    (umask 077 && printf '%s\n' "$token" >"$tmp/rooms/$p.token")
    printf '%s"%s":"%s"' "$sep" "$p" "$token"
    sep=","
  done
  printf '}\n'
} >"$tmp/rooms/tokens.json"
chmod 600 "$tmp/rooms/tokens.json"
node "$top/tests/standin/server.js" --port 0 --tls --cert "$tmp/certs/server.pem" --key "$tmp/certs/server.key" \
  --scenario "$scenario" --uploads "$tmp/uploads" --rooms-tokens "$tmp/rooms/tokens.json" \
  </dev/null >"$tmp/port" 2>"$tmp/standin.log" &
standin_pid=$!
port=""
for _ in $(seq 1 150); do
  port=$(head -n 1 "$tmp/port" 2>/dev/null || true)
  [ -n "$port" ] && break
  if ! kill -0 "$standin_pid" 2>/dev/null; then break; fi
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "run.sh: the stand-in game server did not start:" >&2
  cat "$tmp/standin.log" >&2
  exit 1
fi
echo "run.sh: stand-in game server on https://localhost:$port, scenario $(basename "$scenario" .json)" >&2
rooms_url="wss://localhost:$port/socket.io/?EIO=4&transport=websocket"
player=${VENTRO_PLAYER:-Asha}
echo "run.sh: rooms service at $rooms_url; the players' tokens are in $tmp/rooms (this run's CA: $tmp/certs/ca.pem)" >&2
"${runner[@]}" --server "https://localhost:$port" --upload-host "https://localhost:$port" \
  --ca-file "$tmp/certs/ca.pem" --rooms-url "$rooms_url" --rooms-token-file "$tmp/rooms/$player.token" "$@"
