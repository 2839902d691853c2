#!/bin/sh
# Peak memory and wall time of varnholt-cli on large and hostile inputs, with /usr/bin/time -v.
#
#   bench/measure_stress.sh CLI [INPUTS_DIR]
#
# The inputs are made by bench/make_stress_inputs.py in INPUTS_DIR (default
# /tmp/varnholt-stress) when they are missing; nothing is written into the repository.
# The import ratio is the import's wall time over the time to read the input (cat) plus the
# time to write the cache it produced (dd conv=fsync), best of three each.
set -u
cli=$(readlink -f "$1")
inputs=${2:-/tmp/varnholt-stress}
here=$(dirname "$(readlink -f "$0")")
python3 "$here/make_stress_inputs.py" "$inputs" >/dev/null || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
plug=$here/../tests/data/codeplugs/yeyus_usa_codeplug.rdt

# name, then the command; prints exit code, peak RSS (MB) and wall seconds
measure() {
  name=$1
  shift
  /usr/bin/time -f "%M %e" -o "$work/time" "$@" >"$work/out" 2>"$work/err"
  rc=$?
  set -- $(tail -n 1 "$work/time")
  printf '%-28s exit %d  peak %6d MB  %6.2f s\n' "$name" "$rc" $(($1 / 1024)) "$2"
}

best() {  # best wall time of three runs of a command, in seconds
  b=
  for i in 1 2 3; do
    /usr/bin/time -f "%e" -o "$work/t" "$@" >/dev/null 2>&1
    t=$(cat "$work/t")
    if [ -z "$b" ] || [ "$(echo "$t < $b" | bc)" = 1 ]; then b=$t; fi
  done
  echo "$b"
}

fresh() { rm -rf "$work/data"; }

echo "== lines far longer than any valid one"
fresh; measure "db import, 50 MB line" "$cli" db import "$inputs/line_50m.csv" --data-dir "$work/data"
fresh; measure "db import, 200 MB line" "$cli" db import "$inputs/line_200m.csv" --data-dir "$work/data"
fresh; measure "repeaters import, 50 MB line" "$cli" repeaters import "$inputs/line_50m.csv" --data-dir "$work/data"
measure "contacts import, 50 MB line" "$cli" contacts import "$plug" "$inputs/line_50m.csv" "$work/out.rdt"
measure "channels import, 50 MB line" "$cli" channels import "$plug" "$inputs/line_50m.csv" "$work/out.rdt"

echo "== 1,000,000 users (JSON $(($(stat -c %s "$inputs/users_1m.json") >> 20)) MB, CSV $(($(stat -c %s "$inputs/users_1m.csv") >> 20)) MB)"
for kind in json csv; do
  fresh; measure "db import, $kind, empty cache" "$cli" db import "$inputs/users_1m.$kind" --data-dir "$work/data"
  measure "db import, $kind, full cache" "$cli" db import "$inputs/users_1m.$kind" --data-dir "$work/data"
  fresh
  import=$(best sh -c "rm -rf '$work/data'; '$cli' db import '$inputs/users_1m.$kind' --data-dir '$work/data'")
  read_time=$(best cat "$inputs/users_1m.$kind")
  write_time=$(best dd if="$work/data/dmr_database.dat" of="$work/copy" bs=1M conv=fsync)
  echo "  import $import s; cat $read_time s + dd $write_time s; ratio $(echo "scale=1; $import / ($read_time + $write_time)" | bc)"
done
measure "db info, 1M cache" "$cli" db info --data-dir "$work/data"
measure "db lookup, one ID" "$cli" db lookup 1000500 --data-dir "$work/data"

echo "== 200 MB lists (peak memory against twice the input plus the cache)"
fresh; measure "db import, users 200 MB" "$cli" db import "$inputs/users_200m.csv" --data-dir "$work/data"
measure "db import again, full cache" "$cli" db import "$inputs/users_200m.csv" --data-dir "$work/data"
fresh; measure "repeaters import, 200 MB" "$cli" repeaters import "$inputs/repeaters_200m.csv" --data-dir "$work/data"
fresh; measure "repeaters import, 1.3M (2.5 GB)" sh -c \
  "ulimit -v 2621440; exec '$cli' repeaters import '$inputs/repeaters_1300k.csv' --data-dir '$work/data'"
measure "db lookup -, 1 GiB of zeros" sh -c "head -c 1073741824 /dev/zero | '$cli' db lookup - --data-dir '$work/data'"

echo "== caches"
mkdir -p "$work/rep"
cp "$inputs/repeaters_claims_455k.dat" "$work/rep/dmr_repeater_database.dat"
measure "repeater cache claiming 455k" "$cli" repeaters list --data-dir "$work/rep"

echo "== codeplug documents far beyond any codeplug (each under the 64 MiB cap)"
measure "build, 62 MB of messages" "$cli" build "$inputs/doc_messages_62m.yaml" "$work/doc.rdt"
measure "build, 31M-member zone" "$cli" build "$inputs/doc_zone_31m.yaml" "$work/doc.rdt"
measure "build, 1M raw entries" "$cli" build "$inputs/doc_raw_1m.yaml" "$work/doc.rdt"
