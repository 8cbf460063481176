#!/usr/bin/env bash
# A server sending large events for a while (tests/hostile/big-events.js): the client's log files stay within
# their cap, every line of the log and of standard error is cut to the line limit, and the files holding the
# player's data are the owner's alone. Usage: hostile_log.sh VENTRO ASSETS_DIR [SECONDS]
set -euo pipefail
ventro=$1
assets=$2
seconds=${3:-20}
top=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/ventro-hostile-log-XXXXXX")
server_pid=""
runner_pid=""
cleanup() {
  exec 3>&- 2>/dev/null || true
  exec 4>&- 2>/dev/null || true
  [ -n "$runner_pid" ] && kill "$runner_pid" 2>/dev/null || true
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  [ "${keep:-0}" = 1 ] || rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  keep=1
  echo "hostile_log: $*" >&2
  echo "hostile_log: files kept in $tmp" >&2
  exit 1
}
# Waits until FILE has a line matching PATTERN, while PID lives, at most LIMIT seconds.
wait_line() {
  local file=$1 pattern=$2 pid=$3 limit=$4
  local end=$((SECONDS + limit))
  until grep -q "$pattern" "$file" 2>/dev/null; do
    kill -0 "$pid" 2>/dev/null || fail "the process ended before \"$pattern\""
    [ "$SECONDS" -lt "$end" ] || fail "no \"$pattern\" within $limit s"
    sleep 0.1
  done
}

bash "$top/tests/standin/make-certs.sh" "$tmp/certs" >/dev/null
mkfifo "$tmp/server-in" "$tmp/runner-in"
node "$top/tests/hostile/big-events.js" --cert "$tmp/certs/server.pem" --key "$tmp/certs/server.key" \
  --scenario "$top/tests/standin/scenarios/signin.json" --seconds "$seconds" --size 100000 --interval 10 \
  <"$tmp/server-in" >"$tmp/server.out" 2>"$tmp/server.err" &
server_pid=$!
exec 3>"$tmp/server-in"
wait_line "$tmp/server.out" '^[0-9]' "$server_pid" 15
port=$(head -n 1 "$tmp/server.out")

# 1 MiB a file, two set aside: the log may hold 3 MiB at most.
limit=$((1024 * 1024))
kept=2
"$ventro" --data "$tmp/data" --assets "$assets" --base-url "https://localhost:$port/" \
  --ca-file "$tmp/certs/ca.pem" --connection-type choose-server --until-script-end \
  --log-size "$limit" --log-files "$kept" <"$tmp/runner-in" >"$tmp/runner.out" 2>"$tmp/stderr.txt" &
runner_pid=$!
exec 4>"$tmp/runner-in"
wait_line "$tmp/server.out" '^connected' "$runner_pid" 30
wait_line "$tmp/server.out" '^done' "$server_pid" $((seconds + 30))
echo "quit" >&4
exec 4>&-
status=0
wait "$runner_pid" || status=$?
runner_pid=""
[ "$status" -eq 0 ] || fail "the runner ended with status $status"

read -r _ events sent < <(grep '^done' "$tmp/server.out")
total=$(cat "$tmp/data"/ventro.log* | wc -c)
files=$(ls "$tmp/data" | grep -c '^ventro\.log')
echo "hostile_log: $events events of 100000 bytes ($sent bytes) sent; log $total bytes in $files files (cap $(((kept + 1) * limit)))"
[ "$events" -gt 100 ] || fail "only $events events were sent"
[ "$total" -le $(((kept + 1) * limit)) ] || fail "the log holds $total bytes"
[ "$files" -eq $((kept + 1)) ] || fail "$files log files, not $((kept + 1))"
grep -q 'BIG_NEWS.*bytes more' "$tmp/data/ventro.log" || fail "no cut envelope in ventro.log"
grep -q 'bytes more' "$tmp/stderr.txt" || fail "no cut line on standard error"
longest=$(awk '{ if (length($0) > m) m = length($0) } END { print m + 0 }' "$tmp/data"/ventro.log* "$tmp/stderr.txt")
[ "$longest" -le 4200 ] || fail "a log line of $longest bytes"
grep -q '<Color=' "$tmp/stderr.txt" && fail "standard error, not a terminal, shows rich-text tags"
grep -q '<Color=' "$tmp/data/ventro.log" || fail "the log file lost its rich-text tags"

mode() { stat -c '%a' "$1"; }
[ "$(mode "$tmp/data")" = 700 ] || fail "the data folder is $(mode "$tmp/data")"
for f in ventro.log ventro.log.1 device-id prefs.json; do
  [ -e "$tmp/data/$f" ] || fail "no $f"
  [ "$(mode "$tmp/data/$f")" = 600 ] || fail "$f is $(mode "$tmp/data/$f")"
done
echo "hostile_log: passed"
