#!/usr/bin/env bash
# Checks the Debian package built by cpack, as root.
#   package-test.sh starts PACKAGE   checks it with lintian, unpacks it into a temporary root, runs its install
#                                   script there, starts the installed program on Xvfb as a
#                                   member of the lumora group, registers a student who
#                                   takes a test by keys, and finds his mark stored
#   package-test.sh upgrade PACKAGE  installs it with dpkg into a temporary root, changes the
#                                   classroom's files, upgrades, and checks they were kept
set -euo pipefail

mode=$1
package=$(realpath "$2")
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# An empty system below $1: the account files the install script's groupadd edits.
make_root() {
    mkdir -p "$1/etc"
    for file in group gshadow passwd shadow; do touch "$1/etc/$file"; done
}

lumora_gid() {
    awk -F: '$1 == "lumora" { print $3 }' "$1/etc/group"
}

# The checks both installations share: the group exists and owns the folders the program writes.
check_writable_folders() {
    local root=$1 gid
    gid=$(lumora_gid "$root")
    [ -n "$gid" ] || fail "the install script made no lumora group"
    for folder in data data/jpg data/htm; do
        [ "$(stat -c '%a %g' "$root/opt/lumora/$folder")" = "2775 $gid" ] \
            || fail "$folder is $(stat -c '%a %g' "$root/opt/lumora/$folder"), not setgid and writable by group $gid"
    done
}

start_to_identification() {
    local root=$1 gid display
    gid=$(lumora_gid "$root")
    chmod 755 "$work"
    mkdir -p "$work/home"
    chown nobody "$work/home"

    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    display=:$(cat "$work/display")

    # As the launcher does: a student of the class, files created group-writable.
    (cd "$work/home" && umask 002 && exec env HOME="$work/home" DISPLAY="$display" QT_QPA_PLATFORM=xcb \
        setpriv --reuid=nobody --regid=nogroup --groups="$gid" "$root/opt/lumora/Lumora") \
        >"$work/lumora.log" 2>&1 &
    local lumora=$!
    pids+=("$lumora")
    export DISPLAY=$display
    for _ in $(seq 600); do
        window=$(xdotool search --name '^Идентификация пользователя \.$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
        kill -0 "$lumora" 2>/dev/null || break
        sleep 0.1
    done
    if [ -z "${window:-}" ]; then
        cat "$work/lumora.log" >&2
        xwininfo -root -tree >&2 || true
        fail "the installed program did not reach the identification window"
    fi
    echo "the installed program shows the identification window"
}

# Registers a new student through the identification window: name, surname and
# password typed into their boxes, then OK twice. The user base is rewritten by
# the same writer that stores a mark.
register_student() {
    local root=$1 base=$1/opt/lumora/data/jpg/2_17.jpg gid entries=(Paket Student 4321) row
    gid=$(lumora_gid "$root")
    # A student looks at a window before using it: input in the first moments
    # after a window appears is dropped on purpose, as the second press of a
    # gesture meant for the window before.
    sleep 1
    for row in 0 1 2; do
        xdotool mousemove --window "$window" 290 $((78 + row * 42)) click 1 type "${entries[row]}"
    done
    # Two single presses of OK: apart by more than the double-click interval.
    for _ in 1 2; do
        xdotool mousemove --window "$window" 50 319 click 1
        sleep 0.5
    done
    for _ in $(seq 300); do
        grep -q Paket "$base" && break
        sleep 0.1
    done
    grep -q Paket "$base" || { cat "$work/lumora.log" >&2; fail "the student's registration was not stored"; }
    [ "$(stat -c '%U %g %A' "$base")" = "nobody $gid -rw-rw-r--" ] \
        || fail "the user base stored by a student is $(stat -c '%U %g %A' "$base")"
    echo "a student of the lumora group stored his record in the user base"
}

# Waits until a shown window's title matches the pattern, then as long as a
# student looks at a window before using it.
wait_for_window() {
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && { sleep 0.6; return; }
        sleep 0.1
    done
    cat "$work/lumora.log" >&2
    fail "no window titled like '$1'"
}

# Waits until no shown window's title matches the pattern any more, then as
# long as a student looks at the window that replaced it.
wait_until_gone() {
    for _ in $(seq 300); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || { sleep 0.6; return; }
        sleep 0.1
    done
    cat "$work/lumora.log" >&2
    fail "the window titled like '$1' did not close"
}

# Whether the user base holds `grade` as a test's mark of the user named `name`.
mark_stored() {
    awk -v name="$2" -v grade="$3" '
        { sub(/\r$/, "") }
        previous == "first" { inside = ($0 == name) }
        inside && previous ~ /^test[0-9]+$/ && $0 == grade { found = 1 }
        { previous = $0 }
        END { exit !found }' "$1"
}

# The registered student takes the first test of the catalogue with the
# keyboard alone and leaves the result: the mark lands in the user base.
take_test_by_keys() {
    local root=$1 data=$1/opt/lumora/data max grade question
    wait_for_window '^Lumora$'
    xdotool key --delay 300 Tab Return  # "Тесты", the button after "Учиться"
    wait_for_window '^Выбор теста $'
    xdotool key --delay 300 Down Return # the first test, then "Пройти тест"
    wait_until_gone '^Выбор теста $'    # the introduction has replaced it
    xdotool key Return                  # the introduction's OK
    wait_for_window 'Вопрос № 1$'
    max=$(tr -d '\r ' <"$data/curr_test.ini" | sed -n '/^max$/{n;p;}')
    [ -n "$max" ] || fail "the runner wrote no question count"
    for question in $(seq "$max"); do
        wait_for_window "Вопрос № $question\$"
        xdotool key 1
        sleep 0.2
        xdotool key Return
    done
    wait_for_window '^Тест: '
    grade=$(tr -d '\r ' <"$data/curr_test.ini" | sed -n '/^ocenka$/{n;p;}')
    xdotool key Escape                  # the result's "Вернуться" stores the mark
    for _ in $(seq 300); do
        mark_stored "$data/jpg/2_17.jpg" Paket "$grade" && break
        sleep 0.1
    done
    mark_stored "$data/jpg/2_17.jpg" Paket "$grade" \
        || { cat "$work/lumora.log" >&2; fail "the mark $grade was not stored in the user base"; }
    echo "the student answered $max questions by keys and his mark $grade was stored"
}

case $mode in
starts)
    dpkg-deb -I "$package" | grep -E '^ Depends:.*libc6 \(>= [0-9.]+\).*libqt6widgets6 \(>= [0-9.]+\)' \
        || fail "the dependencies were not computed from the binaries"
    [[ $(dpkg-deb -f "$package" Depends) == *qt6-translations-l10n* ]] || fail "no dependency on Qt's translations"
    # Debian's own checks: no error but the program folder in /opt (see the README).
    lintian --suppress-tags dir-or-file-in-opt --fail-on error "$package" >"$work/lintian.log" 2>&1 \
        || { cat "$work/lintian.log" >&2; fail "lintian reports errors"; }
    cat "$work/lintian.log"
    ! grep -E 'no-manual-page|should-not-parse-etc|mail-address|bogus-mail-host' "$work/lintian.log" \
        || fail "lintian warns about the manual page, the install script or the maintainer"
    root=$work/root
    make_root "$root"
    dpkg-deb -x "$package" "$root"
    dpkg-deb -e "$package" "$work/control"
    DPKG_ROOT=$root "$work/control/postinst" configure
    check_writable_folders "$root"
    for size in 16 256; do
        [ -s "$root/usr/share/icons/hicolor/${size}x$size/apps/lumora.png" ] || fail "no ${size}px icon"
    done
    grep -qx 'Icon=lumora' "$root/usr/share/applications/lumora.desktop" || fail "the menu entry has no icon"
    [ -x "$root/opt/lumora/Tarlin" ] || fail "Tarlin is not installed"
    [ -x "$root/opt/lumora/LumoraEditor" ] || fail "the course editor is not installed"
    grep -qx 'Icon=lumora-editor' "$root/usr/share/applications/lumora-editor.desktop" \
        || fail "the course editor's menu entry has no icon"
    [ -s "$root/usr/share/icons/hicolor/48x48/apps/lumora-editor.png" ] || fail "no icon for the course editor"
    start_to_identification "$root"
    register_student "$root"
    take_test_by_keys "$root"
    ;;
upgrade)
    root=$work/root
    make_root "$root"
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
    touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
    # The libraries live on this system, not in the temporary root's package list.
    install_package() {
        dpkg --root="$root" --force-script-chrootless --force-depends -i "$1" >"$work/dpkg.log" 2>&1 \
            || { cat "$work/dpkg.log" >&2; fail "dpkg could not install $1"; }
    }
    install_package "$package"
    data=$root/opt/lumora/data
    [ -s "$data/jpg/2_17.jpg" ] || fail "the install script laid out no user base"

    # The classroom at work: users and marks, settings, a network map, a test running,
    # a setting file deleted (it comes back from the defaults).
    printf 'changed by the classroom\r\n' >"$data/jpg/2_17.jpg"
    printf ' 9 \r\n' >"$data/jpg/14_16.jpg"
    printf 'a report\r\n' >>"$data/jpg/7_12.jpg"
    printf 'net\r\n 1 \r\n 1 \r\n/mnt/pc1/\r\n' >"$data/net.ini"
    printf ' 3 \r\n' >"$data/curr_test.ini"
    printf 'history\r\n' >"$data/htm/history.txt"
    rm "$data/jpg/sv10.jpg"
    printf 'not the course\r\n' >"$data/jpg/14_15.jpg"
    kept=(jpg/2_17.jpg jpg/14_16.jpg jpg/7_12.jpg net.ini curr_test.ini htm/history.txt)
    (cd "$data" && sha256sum "${kept[@]}") >"$work/kept.sum"

    # The next version of the package over it.
    dpkg-deb -R "$package" "$work/next"
    sed -i 's/^Version: .*/Version: 99.0/' "$work/next/DEBIAN/control"
    dpkg-deb -Zgzip -z1 -b "$work/next" "$work/next.deb" >/dev/null
    install_package "$work/next.deb"
    grep -q "^Version: 99.0" "$root/var/lib/dpkg/status" || fail "dpkg did not upgrade the package"

    (cd "$data" && sha256sum --quiet -c "$work/kept.sum") || fail "the upgrade replaced the classroom's files"
    cmp -s "$data/jpg/sv10.jpg" "$root/opt/lumora/defaults/jpg/sv10.jpg" || fail "a missing setting was not laid out again"
    ! grep -q 'not the course' "$data/jpg/14_15.jpg" || fail "the upgrade kept a changed course file"
    check_writable_folders "$root"
    echo "the upgrade kept the classroom's files"
    ;;
*)
    fail "unknown mode $mode"
    ;;
esac
