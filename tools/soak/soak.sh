#!/usr/bin/env bash
# Kill-and-race soak of the program's writers, through the lumora-soak driver.
#
#   soak.sh -d DRIVER kill ROUNDS SEED        writers SIGKILLed at random points
#   soak.sh -d DRIVER race SECONDS SEED [K]   K students and the administration on one user base
#   soak.sh -d DRIVER share SECONDS SEED [K]  the same with the base on a Samba share and the
#                                             teacher's remote administration (root)
#   soak.sh -d DRIVER lock ROUNDS             two writers on one base, on the disk and through the
#                                             share, count overlapping holders of its lock (root)
#
# Every round is checked against what its writers reported done; a summary
# line ends the run, and the exit status is 1 when anything was lost.
# Work files go below TMPDIR; KEEP=1 keeps them.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
shares=$here/../../tests/network/shares.sh
driver=

die() { echo "soak.sh: $*" >&2; exit 2; }

while getopts d: option; do
    case $option in
    d) driver=$OPTARG ;;
    *) die "usage: soak.sh -d DRIVER kill|race|share|lock ..." ;;
    esac
done
shift $((OPTIND - 1))
[ -x "$driver" ] || die "no driver program (-d path/to/lumora-soak)"

work=$(mktemp -d "${TMPDIR:-/tmp}/lumora-soak.XXXXXX")
cleanup() {
    [ -n "${classroom:-}" ] && "$shares" down "$classroom" || true
    [ "${KEEP:-0}" = 1 ] && echo "work files kept in $work" || rm -rf "$work"
}
trap cleanup EXIT

# Milliseconds 20..400, from the seeded shell generator.
kill_delay() { printf '0.%03d' $((20 + RANDOM % 381)); }

kill_rounds() {
    local rounds=$1 seed=$2 round round_seed writer out lost=0 checked=0 cut=0 strays=0 line
    local folder=$work/pc start=$work/start journal=$work/journal
    RANDOM=$seed
    for ((round = 1; round <= rounds; round++)); do
        # A fresh folder now and then keeps the history, which only grows, small.
        if (((round - 1) % 100 == 0)); then
            rm -rf "$folder"
            "$driver" lay-out "$folder" >/dev/null
        fi
        rm -rf "$start"
        cp -a "$folder" "$start"
        round_seed=$((seed * 100000 + round))
        "$driver" write "$folder" "$round_seed" >"$journal" 2>/dev/null &
        writer=$!
        sleep "$(kill_delay)"
        kill -KILL "$writer"
        wait "$writer" 2>/dev/null || true
        if ! out=$("$driver" check-kill "$start" "$folder" "$round_seed" "$journal" 2>&1); then
            lost=$((lost + 1))
            echo "round $round (seed $round_seed):"
            echo "$out" | grep -v '^checked' || true
            cp -a "$start" "$work/lost-$round-start"
            cp -a "$folder" "$work/lost-$round"
            cp "$journal" "$work/lost-$round.journal"
            KEEP=1
        fi
        while IFS= read -r line; do
            case $line in
            checked*) checked=$((checked + ${line//[^0-9]/})) ; [[ $line == *"cut short"* ]] && cut=$((cut + 1)) ;;
            "stray file: "*) strays=$((strays + 1)); echo "$line"; rm -f "${line#stray file: }" ;;
            esac
        done <<<"$out"
    done
    echo "kill rounds: $rounds, changes checked: $checked, killed during a change: $cut, stray files: $strays, rounds with a loss: $lost"
    ((checked > 0)) || die "no round got as far as one change"
    ((lost == 0))
}

# Runs K students and the administration (`admin_mode` on `admin_folder`)
# for SECONDS on the base of `folder`, then checks.
race_round() {
    local seconds=$1 seed=$2 students=$3 folder=$4 admin_mode=$5 admin_folder=$6 n pids=() out
    "$driver" lay-out "$folder" "$students" 5 >/dev/null
    cp "$folder/data/jpg/2_17.jpg" "$work/start-base"
    for ((n = 1; n <= students; n++)); do
        "$driver" student "$folder" "Номер$n" $((seed + n)) "$seconds" >"$work/student-$n.journal" &
        pids+=($!)
    done
    "$driver" "$admin_mode" "$admin_folder" "$seed" "$seconds" >"$work/administration.journal" &
    pids+=($!)
    for n in "${pids[@]}"; do
        wait "$n" || die "a writer ended with an error"
    done
    out=$("$driver" check-race "$work/start-base" "$folder/data/jpg/2_17.jpg" "$work"/*.journal) || {
        echo "$out"
        KEEP=1
        echo "race ($admin_mode, $students students, $seconds s): LOST"
        return 1
    }
    echo "race ($admin_mode, $students students, $seconds s): ${out%%$'\n'*}, nothing lost"
    echo "$out" | grep '^refused' || true
}

# Two writers, one on the serving computer's disk and one through the mount,
# each taking the lock of `kind` ROUNDS times; prints the overlaps seen.
lock_overlaps() {
    local kind=$1 rounds=$2 local_folder=$3 mounted_folder=$4 markers=$work/markers overlaps=0 out pid
    mkdir -p "$markers"
    "$driver" hold-lock "${local_folder}data/jpg/2_17.jpg" "$markers" "$kind" "$rounds" >"$work/lock-local" &
    pid=$!
    out=$("$driver" hold-lock "${mounted_folder}data/jpg/2_17.jpg" "$markers" "$kind" "$rounds")
    wait "$pid"
    for out in "$out" "$(cat "$work/lock-local")"; do
        echo "  $kind: $out" >&2
        out=${out#*times, }
        overlaps=$((overlaps + ${out%% overlaps*}))
    done
    echo "$overlaps"
}

mode=${1:-}
case $mode in
kill)
    [ $# -eq 3 ] || die "usage: soak.sh -d DRIVER kill ROUNDS SEED"
    kill_rounds "$2" "$3"
    ;;
race)
    [ $# -ge 3 ] || die "usage: soak.sh -d DRIVER race SECONDS SEED [K]"
    race_round "$2" "$3" "${4:-2}" "$work/pc" administration "$work/pc"
    ;;
share)
    [ $# -ge 3 ] || die "usage: soak.sh -d DRIVER share SECONDS SEED [K]"
    # Skipped: Samba servers on loopback addresses and a FUSE mount need root.
    [ "$(id -u)" -eq 0 ] || { echo "soak.sh: the share race needs root; skipped"; exit 77; }
    classroom=$work/classroom
    "$shares" up "$classroom" 1
    race_round "$2" "$3" "${4:-2}" "$("$shares" local "$classroom" 1)" teacher "$("$shares" path "$classroom" 1)"
    ;;
lock)
    [ $# -eq 2 ] || die "usage: soak.sh -d DRIVER lock ROUNDS"
    [ "$(id -u)" -eq 0 ] || { echo "soak.sh: the lock check needs root; skipped"; exit 77; }
    classroom=$work/classroom
    "$shares" up "$classroom" 1
    local_folder=$("$shares" local "$classroom" 1)
    "$driver" lay-out "$local_folder" 1 1 >/dev/null
    # The lock file alone first: it must be seen to fail, or this check cannot tell.
    bare=$(lock_overlaps lock-file "$2" "$local_folder" "$("$shares" path "$classroom" 1)")
    program=$(lock_overlaps program "$2" "$local_folder" "$("$shares" path "$classroom" 1)")
    echo "lock, $2 rounds per writer: the lock file alone $bare overlaps, the program's lock $program"
    ((bare > 0)) || die "the lock file alone never overlapped: this check cannot see a lock that fails here"
    ((program == 0))
    ;;
*) die "usage: soak.sh -d DRIVER kill|race|share|lock ..." ;;
esac
