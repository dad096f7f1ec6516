#!/usr/bin/env bash
# Runs the Windows build of Tarlin under Wine, in a Wine prefix of its own,
# and reads the values back from Wine's registry.
# usage: wine-registry-test.sh TARLIN_EXE
set -euo pipefail
exe=$1

work=$(mktemp -d "${TMPDIR:-/tmp}/tarlin-wine.XXXXXX")
# Wine keeps everything in the prefix; the rest keeps it off the user's home.
export WINEPREFIX="$work/prefix" WINEARCH=win64 HOME="$work/home"
export XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" XDG_CACHE_HOME="$work/home/.cache"
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
program="$work/program"
mkdir -p "$HOME"
cleanup() {
    wineserver -k 2>/dev/null || true
    [ ! -d "$program" ] || chmod u+w "$program"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The registry text of a key and everything below it, without Windows line ends.
query() {
    wine reg query "$@" | tr -d '\r'
}

expect_binary() {  # KEY VALUE_NAME HEX
    local listing
    listing=$(query "$1" /v "$2") || fail "$1 has no value $2"
    grep -qE "^ +$2 +REG_BINARY +$3\$" <<<"$listing" || fail "$1\\$2 is not REG_BINARY $3:"$'\n'"$listing"
}

expect_both_values() {
    expect_binary 'HKCR\ZorFile' EditFlags 00000100
    expect_binary 'HKCR\ZorFile\Shell\open' EditFlags 01000000
}

run_tarlin() {
    local status=0
    (cd "$program" && wine ./Tarlin.exe 2>"$work/stderr") || status=$?
    [ "$status" = 0 ] || fail "Tarlin exited with $status: $(cat "$work/stderr")"
    [ ! -s "$work/stderr" ] || fail "Tarlin wrote to standard error: $(cat "$work/stderr")"
}

microseconds() { echo "${EPOCHREALTIME//[.,]/}"; }
start=$(microseconds)
wine wineboot --init 2>/dev/null
booted=$(microseconds)

# Run from a read-only folder that holds a "1.reg" of its own: no script file
# is needed, so the values are written and that file is left alone.
mkdir "$program"
cp "$exe" "$program/Tarlin.exe"
printf 'someone else\r\n' >"$program/1.reg"
chmod a-w "$program"

query 'HKCR\ZorFile' >/dev/null 2>&1 && fail "a fresh prefix already has HKCR\\ZorFile"
run_tarlin
expect_both_values
after_first=$(query 'HKCR\ZorFile' /s)

run_tarlin
[ "$(query 'HKCR\ZorFile' /s)" = "$after_first" ] || fail "a second run changed the keys:"$'\n'"$(query 'HKCR\ZorFile' /s)"

# Other values under the keys survive; a stale flag of another type is replaced.
wine reg add 'HKCR\ZorFile' /v Note /t REG_SZ /d kept /f >/dev/null
wine reg add 'HKCR\ZorFile\Shell\open' /v EditFlags /t REG_DWORD /d 7 /f >/dev/null
run_tarlin
expect_both_values
grep -qE '^ +Note +REG_SZ +kept$' <<<"$(query 'HKCR\ZorFile' /v Note)" || fail "the value Note was lost"

[ "$(cat "$program/1.reg")" = $'someone else\r' ] || fail "1.reg beside the program was changed"
[ "$(ls "$program")" = $'1.reg\nTarlin.exe' ] || fail "files were left beside the program: $(ls "$program")"

finished=$(microseconds)
echo "Wine prefix created in $(((booted - start) / 1000)) ms;" \
    "three runs of Tarlin and their checks in $(((finished - booted) / 1000)) ms"
