#!/usr/bin/env bash
# Makes the README's pictures (docs/pictures/*.png) with the console's `screenshot`, from the current
# scenes: the client against the stand-in game server (scripts/run.sh) signs in, goes to the game
# selection and opens the rummy lobby, taking a picture at each screen; then, one session each, a rummy
# table mid-deal (scenario rummy.json, the hand sorted), a chess game (chess-white.json, a few moves in) and
# a pool practice shot being aimed. Every step waits on a condition, never on a time.
# Usage: scripts/readme-pictures.sh [OUT_DIR]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
out=$(mkdir -p "${1:-$top/docs/pictures}" && cd "${1:-$top/docs/pictures}" && pwd)
tmp=$(mktemp -d "${TMPDIR:-/tmp}/ventro-pictures-XXXXXX")
trap 'rm -rf "$tmp"' EXIT

# The sign-in by mobile number and one-time password, as the README walks through it.
signin() {
  cat <<SCRIPT
wait scene Login
wait shown Canvas/LoginScreen
type InputLoginMobileNumber 9876543210
${1:-}
click Btn_Proceed
wait shown Canvas/MobileLoginVerification/Bg_EnterOTP
type EnterOtp 123456
click Btn_Confirm
wait scene RumyyDashboard
click Btn_QuikPlay
wait shown Canvas/RummyDashboard/CenterContent_Rummy
SCRIPT
}

# session NAME SCENARIO: runs $tmp/NAME.txt against the stand-in playing SCENARIO.
session() {
  local name=$1 scenario=$2
  STANDIN_SCENARIO="$top/tests/standin/scenarios/$scenario" VENTRO_DATA="$tmp/data-$name" \
    "$top/scripts/run.sh" --script "$tmp/$name.txt" --until-script-end >"$tmp/$name.out" 2>"$tmp/$name.log" || {
    cat "$tmp/$name.out" "$tmp/$name.log" >&2
    exit 1
  }
  if grep -q '^error:' "$tmp/$name.out"; then
    echo "readme-pictures: the $name script failed:" >&2
    grep '^error:' "$tmp/$name.out" >&2
    exit 1
  fi
  grep '^screenshot ' "$tmp/$name.out"
}

{
  signin "screenshot $out/login.png"
  cat <<SCRIPT
click Btn_BackRummyType
wait scene GameSelection
wait shown Canvas/GameSelection
screenshot $out/game-selection.png
click Btn_Rummy
wait scene RumyyDashboard
wait shown Canvas/RummyDashboard
screenshot $out/rummy-lobby.png
SCRIPT
} >"$tmp/lobby.txt"

{
  signin
  cat <<SCRIPT
click Btn_PointRummy
wait shown Canvas/RummyDashboard/CenterContent_Rummy/RummyTypeScreen/GameTypePopUpParent/GameTypePopUp
click Btn_Plus
click Btn_PlayPointRummy
wait shown PersistentObjects/PersistentCanvas/ErrorPopUp/Bg_ErrorPopUp
click Btn_Ok
wait scene Rummy
wait seated 1
wait tst CardsDealt
click ShortBtn
wait hand settled
wait phase CardPick
screenshot $out/rummy-table.png
SCRIPT
} >"$tmp/rummy.txt"

{
  signin
  cat <<SCRIPT
click Btn_BackRummyType
wait scene GameSelection
click Btn_Chess
wait scene EightBallPoolDashboard
click Btn_Antelope
wait shown PersistentObjects/PersistentCanvas/ErrorPopUp/Bg_ErrorPopUp
click Btn_Ok
wait scene Chess
wait object "Canvas/ChessTable/BoxHandler/0 0"
chess move 6 4 4 4
chess move 4 4 3 3
chess move 7 6 5 5
chess move 7 5 4 2
chess wait moves
screenshot $out/chess-game.png
SCRIPT
} >"$tmp/chess.txt"

{
  signin
  cat <<SCRIPT
click Btn_BackRummyType
wait scene GameSelection
click Btn_8BallPool
wait scene EightBallPoolDashboard
click Btn_Practice
wait scene Pool
pool wait rest
pool place -6.5 -0.7
pool aim-at 1
pool guide
screenshot $out/pool-aim.png
SCRIPT
} >"$tmp/pool.txt"

session lobby lobby.json
session rummy rummy.json
session chess chess-white.json
session pool lobby.json
