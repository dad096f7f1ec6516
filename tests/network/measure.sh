#!/usr/bin/env bash
# Times the real-shares classroom: set-up and tear-down of K computers, a
# read of a reachable computer's live file through the mount (first and
# later), and how long a read of a stopped (hung) computer blocks before
# it fails. Prints one line per figure; run as root.
# usage: tests/network/measure.sh [K]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
count=${1:-3}
((count >= 2)) || { echo "measure.sh: K must be at least 2" >&2; exit 1; }
dir=$(mktemp -d "${TMPDIR:-/tmp}/lumora-measure.XXXXXX")
trap '"$here/shares.sh" down "$dir"; rm -rf "$dir"' EXIT

ms_since() { echo "$(( (${EPOCHREALTIME/./} - ${1/./}) / 1000 ))"; }
timed_read() { # prints milliseconds and the outcome of reading $1
    local start=$EPOCHREALTIME outcome=read
    cat "$1" >/dev/null 2>&1 || outcome=failed
    echo "$(ms_since "$start") ms ($outcome)"
}

start=$EPOCHREALTIME
"$here/shares.sh" up "$dir" "$count"
echo "set-up of $count computers: $(ms_since "$start") ms"

for ((n = 1; n <= count; n++)); do
    mkdir -p "$dir/pc/$n/data"
    printf 'first\r\nИван\r\ncurr\r\n 3 \r\n' >"$dir/pc/$n/data/curr_test.ini"
done
file() { echo "$("$here/shares.sh" path "$dir" "$1")data/curr_test.ini"; }
echo "first read of a reachable computer: $(timed_read "$(file 1)")"
for _ in 1 2 3; do
    echo "later read of a reachable computer: $(timed_read "$(file 1)")"
done

paths=()
for ((n = 1; n <= count; n++)); do paths+=("$(file "$n")"); done
start=$EPOCHREALTIME
for path in "${paths[@]}"; do
    cat "$path" >/dev/null &
done
wait
echo "reads of all $count computers at once: $(ms_since "$start") ms"

"$here/shares.sh" stop "$dir" 2
timed_read "$(file 2)" >"$dir/stopped" &
sleep 1
echo "read of a reachable computer while a stopped one blocks: $(timed_read "$(file 1)")"
wait
echo "read of a stopped computer: $(cat "$dir/stopped")"
echo "second read of the stopped computer: $(timed_read "$(file 2)")"
"$here/shares.sh" end "$dir" 2
echo "read of a computer switched off: $(timed_read "$(file 2)")"

start=$EPOCHREALTIME
"$here/shares.sh" down "$dir"
echo "tear-down of $count computers: $(ms_since "$start") ms"
