#!/usr/bin/env bash
# Student computers on real shares, on one machine: each computer's program
# folder is served by a Samba server of its own on its own loopback address
# (127.0.X.2, 127.0.X.3, ...), and one smbnetfs mount shows them all, as a
# Linux teacher's computer sees the classroom.
#
#   shares.sh up DIR K     start K computers and the mount below DIR
#   shares.sh path DIR N   the mounted program folder of computer N (ends with /)
#   shares.sh local DIR N  the same folder on the computer's own disk
#   shares.sh stop DIR N   computer N hangs (its server stopped with SIGSTOP)
#   shares.sh cont DIR N   computer N answers again
#   shares.sh end DIR N    computer N is switched off (its server ended)
#   shares.sh down DIR     end every server and the mount that `up` made
#
# Below DIR: pc/N/ the exported program folders, server/N/ each server's
# configuration, state and smbd.pid, mnt/ the mount point, home/ the mount's HOME.
# Everything is started and ended by process id; run as root.
set -euo pipefail

readonly share=lumora

die() { echo "shares.sh: $*" >&2; exit 1; }

require_tools() {
    [ "$(id -u)" -eq 0 ] || die "run as root: every Samba server binds port 445 of its own loopback address, and the mount needs /dev/fuse"
    local tool
    for tool in smbd:samba smbnetfs:smbnetfs fusermount:fuse3; do
        command -v "${tool%%:*}" >/dev/null || die "${tool%%:*} is missing (Debian package ${tool##*:}; scripts/setup.sh installs it)"
    done
    [ -c /dev/fuse ] || die "/dev/fuse is missing: this machine cannot mount FUSE file systems"
}

listening() { (exec 3<>"/dev/tcp/$1/445") 2>/dev/null; }

# A third address byte whose K addresses nobody serves yet, so that
# several runs on one machine keep apart.
free_prefix() {
    local count=$1 x n taken
    ! listening 127.0.0.1 || die "a server on all addresses holds port 445 (the system's own smbd?); stop it first"
    for ((x = 0; x < 250; x++)); do
        taken=0
        for ((n = 2; n < count + 2; n++)); do
            if listening "127.0.$x.$n"; then taken=1; break; fi
        done
        ((taken)) || { echo "127.0.$x"; return; }
    done
    die "no free block of $count loopback addresses"
}

# Which of the process groups given are still alive (zombies aside).
groups_alive() {
    local stat rest state pgrp wanted
    for stat in /proc/[0-9]*/stat; do
        read -r rest 2>/dev/null <"$stat" || continue
        rest=${rest##*) }
        read -r state _ pgrp _ <<<"$rest"
        [ "$state" != Z ] || continue
        for wanted; do
            if [ "$pgrp" = "$wanted" ]; then echo "$pgrp"; fi
        done
    done | sort -u
}

# Ends the process groups given: politely, then for good; stopped ones are
# woken first. All at once, so that a classroom goes down in one wait.
end_groups() {
    local group i alive
    for group; do
        kill -CONT -- "-$group" 2>/dev/null || true
        kill -TERM -- "-$group" 2>/dev/null || true
    done
    for ((i = 0; i < 50; i++)); do
        alive=$(groups_alive "$@")
        [ -n "$alive" ] || return 0
        sleep 0.1
    done
    for group in $alive; do
        kill -KILL -- "-$group" 2>/dev/null || true
    done
}

server_conf() {
    local dir=$1 address=$2 folder=$3
    cat <<CONF
[global]
    netbios name = PC-${address##*.}
    workgroup = CLASSROOM
    server role = standalone server
    interfaces = $address/8
    bind interfaces only = yes
    smb ports = 445
    disable netbios = yes
    private dir = $dir/private
    lock directory = $dir/lock
    state directory = $dir/state
    cache directory = $dir/cache
    pid directory = $dir/pid
    ncalrpc dir = $dir/ncalrpc
    log file = $dir/log/smbd.log
    passdb backend = tdbsam:$dir/private/passdb.tdb
    map to guest = Bad User
    load printers = no
    printcap name = /dev/null
    disable spoolss = yes

[$share]
    path = $folder
    guest ok = yes
    read only = no
    force user = root
CONF
}

start_server() {
    local root=$1 n=$2 address=$3 dir="$1/server/$2"
    mkdir -p "$dir"/{private,lock,state,cache,pid,ncalrpc,log} "$root/pc/$n"
    echo "$address" >"$dir/address"
    server_conf "$dir" "$address" "$root/pc/$n" >"$dir/smb.conf"
    # In the foreground smbd leads a process group of its own; its children
    # join it, so the group id stops or ends the whole computer. It must not
    # keep the address lock (fd 9) open.
    smbd --foreground -s "$dir/smb.conf" </dev/null >"$dir/log/stdout" 2>&1 9<&- &
    echo $! >"$dir/smbd.pid"
}

await_server() {
    local dir="$1/server/$2" address i
    address=$(cat "$dir/address")
    for ((i = 0; i < 100; i++)); do
        listening "$address" && return 0
        kill -0 "$(cat "$dir/smbd.pid")" 2>/dev/null || break
        sleep 0.1
    done
    cat "$dir/log/smbd.log" "$dir/log/stdout" >&2 2>/dev/null || true
    die "the Samba server of computer $2 ($address) did not start"
}

start_mount() {
    local root=$1 i
    mkdir -p "$root/mnt" "$root/home/.smb"
    : >"$root/home/.smb/smb.conf"
    # Computers are reached by address, never looked for; a computer that
    # went away fails at once instead of after retries; one client process
    # per computer for a full classroom.
    install -m 600 /dev/null "$root/home/.smb/smbnetfs.conf"
    cat >"$root/home/.smb/smbnetfs.conf" <<CONF
smb_query_browsers "false"
max_ctx_count 64
max_retry_count 0
auth "guest" ""
CONF
    # setsid: smbnetfs and its client processes form a group of their own.
    HOME="$root/home" setsid smbnetfs "$root/mnt" -f </dev/null >"$root/home/smbnetfs.log" 2>&1 &
    echo $! >"$root/smbnetfs.pid"
    for ((i = 0; i < 100; i++)); do
        mountpoint -q "$root/mnt" && return 0
        kill -0 "$(cat "$root/smbnetfs.pid")" 2>/dev/null || break
        sleep 0.1
    done
    cat "$root/home/smbnetfs.log" >&2 || true
    die "smbnetfs did not mount $root/mnt"
}

address_of() {
    [ -f "$1/server/$2/address" ] || die "no computer $2 in $1"
    cat "$1/server/$2/address"
}

end_unfinished_up() {
    ((up_done)) || down "$up_root"
}

up() {
    local count=$2 prefix n i
    [[ $count =~ ^[1-9][0-9]*$ ]] && ((count <= 250)) || die "the number of computers must be 1..250"
    require_tools
    up_root=$(mkdir -p "$1" && cd "$1" && pwd)
    local root=$up_root
    # A start that fails half-way ends what it had started.
    up_done=0
    trap end_unfinished_up EXIT
    # Locking this script keeps two runs from choosing the same addresses at once.
    exec 9<"${BASH_SOURCE[0]}"
    flock 9
    prefix=$(free_prefix "$count")
    for ((n = 1; n <= count; n++)); do
        start_server "$root" "$n" "$prefix.$((n + 1))"
    done
    for ((n = 1; n <= count; n++)); do
        await_server "$root" "$n"
    done
    exec 9>&-
    start_mount "$root"
    # Every share answers through the mount before we report ready.
    for ((n = 1; n <= count; n++)); do
        for ((i = 0; i < 100; i++)); do
            ls "$root/mnt/$prefix.$((n + 1))/$share/" >/dev/null 2>&1 && break
            sleep 0.1
        done
        ls "$root/mnt/$prefix.$((n + 1))/$share/" >/dev/null || die "computer $n is not visible through the mount"
    done
    up_done=1
}

down() {
    local root=$1 groups=() pidfile
    for pidfile in "$root"/server/*/smbd.pid; do
        [ -f "$pidfile" ] && groups+=("$(cat "$pidfile")")
    done
    ((${#groups[@]} == 0)) || end_groups "${groups[@]}"
    rm -f "$root"/server/*/smbd.pid
    if [ -f "$root/smbnetfs.pid" ]; then
        if mountpoint -q "$root/mnt"; then
            fusermount -u "$root/mnt" 2>/dev/null || fusermount -u -z "$root/mnt"
        fi
        end_groups "$(cat "$root/smbnetfs.pid")"
        rm -f "$root/smbnetfs.pid"
    fi
}

signal_server() {
    local pidfile="$1/server/$2/smbd.pid"
    [ -f "$pidfile" ] || die "computer $2 in $1 has no running server"
    case $3 in
    STOP | CONT) kill "-$3" -- "-$(cat "$pidfile")" ;;
    END) end_groups "$(cat "$pidfile")"; rm -f "$pidfile" ;;
    esac
}

case ${1:-} in
up) [ $# -eq 3 ] || die "usage: shares.sh up DIR K"; up "$2" "$3" ;;
down) [ $# -eq 2 ] || die "usage: shares.sh down DIR"; down "$2" ;;
path) [ $# -eq 3 ] || die "usage: shares.sh path DIR N"; echo "$(cd "$2" && pwd)/mnt/$(address_of "$2" "$3")/$share/" ;;
local) [ $# -eq 3 ] || die "usage: shares.sh local DIR N"; echo "$(cd "$2" && pwd)/pc/$3/" ;;
stop) [ $# -eq 3 ] || die "usage: shares.sh stop DIR N"; signal_server "$2" "$3" STOP ;;
cont) [ $# -eq 3 ] || die "usage: shares.sh cont DIR N"; signal_server "$2" "$3" CONT ;;
end) [ $# -eq 3 ] || die "usage: shares.sh end DIR N"; signal_server "$2" "$3" END ;;
*) die "usage: shares.sh up|down|path|local|stop|cont|end DIR [K|N]" ;;
esac
