#!/usr/bin/env bash
# A simulated classroom on one machine: lays out N student program folders
# and a teacher's folder whose network map points at them, drives simulated
# students through tests, then starts the teacher's Lumora (sign in as
# admin/admin, "Администрирование", then the network console).
#
# usage: scripts/classroom.sh [--shares] [--students N] [--pace SECONDS] [--seed N] [--test N]
#                             [--off-after SECONDS] [--duration SECONDS] [--no-teacher]
#                             [--dir DIR] [--keep] [--build DIR]
#
#   --shares       each student computer is served by its own Samba server on
#                  127.0.X.N and the teacher reads them through an smbnetfs
#                  mount (needs root); without it, plain local folders
#   --students N   student computers (3..49, default 6); the second to last is
#                  missing (its program folder is not there), the last hangs
#   --pace S       mean seconds between two answers of one student (default 4)
#   --seed N       seed of the students' choices (default 1)
#   --test N       every student takes test N of the catalogue (default: each
#                  draws his own test every time)
#   --off-after S  switch the third to last computer off after S seconds (default 60, 0: never)
#   --duration S   with --no-teacher: stop after S seconds (default: until Ctrl+C)
#   --no-teacher   drive the students only, do not start Lumora
#   --dir DIR      lay the classroom out in DIR and keep it (default: a new
#                  temporary folder, removed at the end)
#   --keep         keep the temporary classroom folder afterwards
#   --build DIR    build folder holding bin/Lumora and bin/lumora-classroom
#                  (default: build-release, set up and built like scripts/run.sh)
#
# Every server, mount and process the script starts is ended by its id when it exits.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
shares_tool="$root/tests/network/shares.sh"

shares=0 students=6 pace=4 seed=1 test=0 off_after=60 duration=0 teacher=1 dir="" keep=0 build=""
die() { echo "classroom.sh: $*" >&2; exit 1; }
number() { [[ $2 =~ ^[0-9]+([.][0-9]+)?$ ]] || die "$1 takes a number"; echo "$2"; }
while (($#)); do
    case $1 in
    --shares) shares=1 ;;
    --students) students=$(number "$1" "${2:-}"); shift ;;
    --pace) pace=$(number "$1" "${2:-}"); shift ;;
    --seed) seed=$(number "$1" "${2:-}"); shift ;;
    --test) test=$(number "$1" "${2:-}"); shift ;;
    --off-after) off_after=$(number "$1" "${2:-}"); shift ;;
    --duration) duration=$(number "$1" "${2:-}"); shift ;;
    --no-teacher) teacher=0 ;;
    --dir) dir=${2:?--dir takes a folder}; keep=1; shift ;;
    --keep) keep=1 ;;
    --build) build=${2:?--build takes a folder}; shift ;;
    -h | --help) sed -n '2,/^set -euo/p' "${BASH_SOURCE[0]}" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) die "unknown option $1 (see --help)" ;;
    esac
    shift
done
[[ $students =~ ^[0-9]+$ ]] && ((students >= 3 && students <= 49)) || die "--students takes 3..49"
if ((shares)) && [ "$(id -u)" -ne 0 ]; then
    die "--shares needs root: every Samba server binds port 445 of its own loopback address and the mount needs /dev/fuse (run it as root, or without --shares for plain folders)"
fi

if [ -z "$build" ]; then
    build="$root/build-release"
    "$root/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMORA_TESTS=OFF
fi
build=$(cd "$build" && pwd)
for program in Lumora lumora-classroom; do
    [ -x "$build/bin/$program" ] || die "$build/bin/$program is missing: build it first (cmake --build $build --target Lumora lumora-classroom)"
done

if [ -z "$dir" ]; then
    dir=$(mktemp -d "${TMPDIR:-/tmp}/lumora-classroom.XXXXXX")
else
    mkdir -p "$dir"
    dir=$(cd "$dir" && pwd)
fi

# Everything started below is recorded here and ended on the way out.
driver_pid="" lumora_pid="" off_pid=""
cleanup() {
    trap - EXIT INT TERM
    local pid
    for pid in "$off_pid" "$lumora_pid" "$driver_pid"; do
        [ -n "$pid" ] || continue
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if ((shares)); then "$shares_tool" down "$dir"; fi
    if ((keep)) || mountpoint -q "$dir/mnt"; then echo "The classroom stays in $dir"; else rm -rf "$dir"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

hung=$students
missing=$((students - 1))
switched_off=$((students - 2))

# A computer's root (its disk, or the share it exports) holds the program
# folder Lumora/, as a classroom computer holds its installation.
if ((shares)); then
    echo "Starting $students Samba servers and the mount..."
    "$shares_tool" up "$dir" "$students"
    computer_root() { "$shares_tool" local "$dir" "$1"; }
    teacher_view() { "$shares_tool" path "$dir" "$1"; }
else
    computer_root() { echo "$dir/pc/$1/"; }
    teacher_view() { computer_root "$1"; }
fi

lay_out_student() {
    local folder
    folder="$(computer_root "$1")Lumora"
    mkdir -p "$folder/data/jpg"
    ln -sf "$build/bin/Lumora" "$folder/Lumora"
    find "$build/bin/data/jpg" -maxdepth 1 -type f -exec cp -t "$folder/data/jpg" {} +
}

driven=()
for ((n = 1; n <= students; n++)); do
    mkdir -p "$(computer_root "$n")"
    ((n == missing)) && continue
    lay_out_student "$n"
    # Locally a hung computer is one whose live files are pipes nobody writes:
    # opening one blocks for good. On shares its server is stopped instead.
    if ((n == hung && !shares)); then
        for file in curr_test.ini temp1.ini; do mkfifo "$(computer_root "$n")Lumora/data/$file"; done
        continue
    fi
    driven+=("$(computer_root "$n")Lumora")
done

mkdir -p "$dir/teacher"
ln -f "$build/bin/Lumora" "$dir/teacher/Lumora" 2>/dev/null || cp "$build/bin/Lumora" "$dir/teacher/Lumora"
cp -r "$build/bin/data" "$dir/teacher/data"
{
    printf 'number\r\n %d \r\n' "$students"
    for ((n = 1; n <= students; n++)); do
        printf ' %d \r\n%s\r\n' "$n" "$(teacher_view "$n")Lumora/"
    done
} >"$dir/teacher/data/net.ini"

"$build/bin/lumora-classroom" --course "$build/bin" --pace "$pace" --seed "$seed" --test "$test" --duration "$duration" \
    "${driven[@]}" >"$dir/students.log" 2>&1 &
driver_pid=$!

if ((shares)); then
    "$shares_tool" stop "$dir" "$hung"
    switch_off() { "$shares_tool" end "$dir" "$switched_off"; }
else
    switch_off() { mv "$(computer_root "$switched_off")Lumora" "$(computer_root "$switched_off")Lumora.off"; }
fi

cat <<MSG
Classroom in $dir: $students computers; students.log there has the students' summary.
  computer $missing: its program folder is missing
  computer $hung: hangs ($( ((shares)) && echo "its Samba server is stopped" || echo "its live files are pipes that block"))
  computer $switched_off: switched off $( ((off_after > 0)) && echo "after $off_after s" || echo "never")
MSG

if ((teacher)); then
    echo "Starting the teacher's Lumora: sign in as admin / admin, open the administration, then the network console."
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
        echo "No display is available here: Lumora is shown on a VNC display, port 5900."
        export QT_QPA_PLATFORM="vnc:size=1024x768:port=5900"
    fi
    # The teacher's settings and viewer folder stay inside the classroom folder.
    XDG_CONFIG_HOME="$dir/home/config" XDG_DATA_HOME="$dir/home/share" "$dir/teacher/Lumora" &
    lumora_pid=$!
    main_pid=$lumora_pid
else
    echo "Students are answering; Ctrl+C ends the classroom."
    main_pid=$driver_pid
fi

if ((off_after > 0)); then
    sleep "$off_after" &
    off_pid=$!
fi
# Wait for the teacher's program (or the students) to end; switch the
# computer off when its time comes.
while kill -0 "$main_pid" 2>/dev/null; do
    if [ -n "$off_pid" ]; then
        wait -n "$main_pid" "$off_pid" || true
        if ! kill -0 "$off_pid" 2>/dev/null; then
            off_pid=""
            switch_off
            echo "Computer $switched_off was switched off."
        fi
    else
        wait "$main_pid" || true
    fi
done
