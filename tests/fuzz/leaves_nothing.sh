#!/bin/sh
# Replays a fuzz target with a temporary folder of its own and fails when the run leaves anything
# behind there, or in /tmp under the replay's process id.
#   leaves_nothing.sh TARGET CORPUS...
target=$1
shift
tmp=$(mktemp -d) || exit 1
TMPDIR=$tmp "$target" "$@" >/dev/null &
pid=$!
wait $pid
rc=$?
left=$(ls -A "$tmp"; ls -d /tmp/*[-_]"$pid" /tmp/*[-_]"$pid".* 2>/dev/null)
rm -rf "$tmp"
[ "$rc" -eq 0 ] || exit "$rc"
if [ -n "$left" ]; then
  echo "$target left behind: $left"
  exit 1
fi
