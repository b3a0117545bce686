#!/usr/bin/env bash
# `make clean` and a rebuild keep what the user stored and saved. In a temporary copy of the
# checkout: `make run` (headless, stopped once the program runs), a chemical stored in the
# program's database and a saved simulation file beside the program, `make clean`, `make run`
# again; the database still holds the chemical and the file is where it was, unchanged.
# Two whole builds, so it stands outside `make test`: run it as `bash tests/build/keeps_user_data.sh`.
set -euo pipefail
src="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$src" && git ls-files -co --exclude-standard | tar -T - -cf -) | tar -C "$work" -xf -
cd "$work"

fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts `make run` headless, waits until the program runs from run/, stops it.
run_once() {
  setsid env QT_QPA_PLATFORM=offscreen make run >"$work/run.log" 2>&1 &
  local session=$!
  local found=""
  for _ in $(seq 1 1800); do
    for exe in /proc/[0-9]*/exe; do
      if [ "$(readlink "$exe" 2>/dev/null)" = "$work/run/tarnel" ]; then found=yes; break; fi
    done
    [ -n "$found" ] && break
    kill -0 "$session" 2>/dev/null || break
    sleep 1
  done
  sleep 2
  kill -- -"$session" 2>/dev/null || true
  wait "$session" 2>/dev/null || true
  [ -n "$found" ] || { tail -20 "$work/run.log" >&2; fail "make run did not start the program from run/"; }
}

stored() {
  python3 - "$work/run/DataFile/TnChemDB.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
print(db.execute("SELECT count(*) FROM Chemicals WHERE ChemName = 'Kept Chemical'").fetchone()[0])
PY
}

run_once
[ -f run/DataFile/TnChemDB.db ] && [ -f run/DataFile/TnEnvDB.db ] || fail "no databases in run/DataFile"
python3 - "$work/run/DataFile/TnChemDB.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("INSERT INTO Chemicals (ChemName, Type, MW) VALUES ('Kept Chemical', 1, 100)")
db.commit()
PY
printf 'a saved simulation\r\n' > run/Sim1.csv
before="$(sha256sum run/Sim1.csv run/DataFile/TnChemDB.db)"

make clean >/dev/null
[ ! -e build ] || fail "make clean left build/"
run_once

[ "$(stored)" = 1 ] || fail "the stored chemical is gone after make clean and make run"
[ "$(sha256sum run/Sim1.csv run/DataFile/TnChemDB.db)" = "$before" ] ||
  fail "the saved file or the database changed"
echo "PASS: make clean and make run keep the stored chemical and the saved file"
