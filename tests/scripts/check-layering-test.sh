#!/usr/bin/env bash
# The layering check on small trees: each case adds one include to a clean tree and expects the check to
# pass (0) or fail (1), whichever way the include is written (quotes, angle brackets, ../, src/).
# Usage: tests/scripts/check-layering-test.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

clean_tree() {
  rm -rf "$work/tree"
  mkdir -p "$work/tree/scripts" "$work/tree/engine/core" "$work/tree/app"
  cp "$top/scripts/check-layering.sh" "$work/tree/scripts/"
  for s in shell link account lobby wallet; do mkdir -p "$work/tree/src/$s"; done
  printf '#pragma once\n#include <string>\n#include "engine/core/Log.h"\n' >"$work/tree/engine/core/Text.h"
  printf '#include "shell/GS.h"\n#include "engine/core/Text.h"\n' >"$work/tree/src/link/Socket.cpp"
  printf '#include "link/Socket.h"\n#include "shell/GS.h"\n' >"$work/tree/src/lobby/Lobby.cpp"
  printf '#include "lobby/Lobby.h"\n' >"$work/tree/src/wallet/Wallet.cpp"
  printf '#include "shell/GS.h"\n' >"$work/tree/src/account/Account.cpp"
}

failures=0
check() {  # expected-status file include-line
  clean_tree
  echo "$3" >>"$work/tree/$2"
  local status=0
  "$work/tree/scripts/check-layering.sh" >"$work/out" 2>&1 || status=$?
  if [ "$status" -ne "$1" ]; then
    echo "FAIL: $2 += '$3': status $status, expected $1"
    cat "$work/out"
    failures=$((failures + 1))
  fi
}

check 0 src/account/Account.cpp '#include "link/Socket.h"'
check 0 src/wallet/Wallet.cpp '#include <account/Account.h>'
check 1 src/link/Socket.cpp '#include "lobby/Lobby.h"'
check 1 src/link/Socket.cpp '#include <lobby/Lobby.h>'
check 1 src/link/Socket.cpp '#include "../lobby/Lobby.h"'
check 1 src/link/Socket.cpp '#include "src/lobby/Lobby.h"'
check 1 src/shell/GS.cpp '#include "wallet/Wallet.h"'
check 1 src/shell/GS.cpp '  #  include <wallet/Wallet.h>'
check 1 src/shell/GS.cpp '#include "../wallet/Wallet.h"'
check 1 src/shell/GS.cpp '#include "src/wallet/Wallet.h"'
check 1 engine/core/Text.h '#include "shell/GS.h"'
check 1 engine/core/Text.h '#include <shell/GS.h>'
check 1 engine/core/Text.h '#include "../../src/shell/GS.h"'
check 1 engine/core/Text.h '#include "app/Modules.h"'

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "check-layering-test: all cases as expected"
