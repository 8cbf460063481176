#!/usr/bin/env bash
# Makes the README's pictures (docs/pictures/*.png) with the console's `screenshot`, from the current
# scenes: the client against the stand-in game server (scripts/run.sh) signs in, goes to the game
# selection and opens the rummy lobby, taking a picture at each screen. Usage: scripts/readme-pictures.sh [OUT_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$top/docs/pictures}" && cd "${1:-$top/docs/pictures}" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/ventro-pictures-XXXXXX")
trap 'rm -rf "$tmp"' EXIT

cat >"$tmp/script.txt" <<SCRIPT
wait scene Login
wait 1
type InputLoginMobileNumber 9876543210
screenshot $out/login.png
click Btn_Proceed
wait 1
type EnterOtp 123456
click Btn_Confirm
wait scene RumyyDashboard
wait 2
click Btn_QuikPlay
wait 1
click Btn_BackRummyType
wait scene GameSelection
wait 1
screenshot $out/game-selection.png
click Btn_Rummy
wait scene RumyyDashboard
wait 1
screenshot $out/rummy-lobby.png
SCRIPT

VENTRO_DATA="$tmp/data" "$top/scripts/run.sh" --script "$tmp/script.txt" --until-script-end >"$tmp/out.txt" 2>"$tmp/log.txt" || {
  cat "$tmp/out.txt" "$tmp/log.txt" >&2
  exit 1
}
if grep -q '^error:' "$tmp/out.txt"; then
  echo "readme-pictures: the script failed:" >&2
  grep '^error:' "$tmp/out.txt" >&2
  exit 1
fi
grep '^screenshot ' "$tmp/out.txt"
