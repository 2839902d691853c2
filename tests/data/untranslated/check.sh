#!/bin/sh
# Runs scripts/check-untranslated on the fixture: it must report exactly the lines marked
# "reported", and exit 1.
set -u
root=$(cd "$(dirname "$0")/../../.." && pwd)
fixture="$root/tests/data/untranslated/Fixture.cpp"
got=$(python3 "$root/scripts/check-untranslated" "$fixture" | sed -E 's/^[^:]*:([0-9]+):.*/\1/' | sort -n | uniq)
status=$(python3 "$root/scripts/check-untranslated" "$fixture" >/dev/null; echo $?)
want=$(grep -n '// reported' "$fixture" | cut -d: -f1 | sort -n)
if [ "$got" != "$want" ] || [ "$status" != 1 ]; then
  echo "reported lines: $(echo $got)"
  echo "expected lines: $(echo $want)"
  echo "exit status: $status (expected 1)"
  exit 1
fi
