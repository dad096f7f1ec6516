#!/usr/bin/env bash
# Lumora against a bare Qt window (bench/BareWindow.cpp), side by side on a
# virtual X display: from starting the program to its identification window
# being mapped, the wall time, the CPU time of all its threads and its peak
# memory. The two run in interleaved pairs, the order flipping at every pair,
# so that a load on the machine weighs on both alike; medians are reported.
# usage: bench/startup-time.sh BUILD_DIR [PAIRS]
# BUILD_DIR is a build with -DLUMORA_BENCHMARKS=ON (a Release one for figures).
set -euo pipefail
build=${1:?build folder}
pairs=${2:-20}
lumora=$build/bin/Lumora
bare=$build/bin/startup_bare_window
for program in "$lumora" "$bare"; do
    [[ -x $program ]] || { echo "missing $program: build Lumora and startup_bare_window" >&2; exit 1; }
done
command -v xdotool >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq xdotool >/dev/null

# A display of its own: Xvfb picks a free number and tells it.
numberFile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$numberFile" >/dev/null 2>&1 &
xvfb=$!
until [[ -s $numberFile ]]; do sleep 0.05; done
display=:$(cat "$numberFile")
rm -f "$numberFile"
trap 'kill $xvfb 2>/dev/null' EXIT
until DISPLAY=$display xdotool getmouselocation >/dev/null 2>&1; do sleep 0.05; done

# CPU nanoseconds of every thread of a process so far (schedstat is exact,
# unlike the clock ticks of /proc/PID/stat).
cpu_ns() {
    local sum=0 used rest
    for stat in /proc/"$1"/task/*/schedstat; do
        read -r used rest <"$stat" 2>/dev/null || continue
        sum=$((sum + used))
    done
    echo $sum
}

# Runs one program to its mapped window; prints "wall_ms cpu_ms peak_kB".
measure() {
    local start end cpu peak app
    start=$(date +%s%N)
    DISPLAY=$display "$1" >/dev/null 2>"$errors" &
    app=$!
    # Poll briskly: xdotool's own --sync waits in half-second steps.
    until DISPLAY=$display xdotool search --onlyvisible --name "Идентификация" >/dev/null 2>&1; do
        kill -0 $app 2>/dev/null || {
            echo "$1 ended before its window was mapped:" >&2
            cat "$errors" >&2
            return 1
        }
        sleep 0.005
    done
    end=$(date +%s%N)
    cpu=$(cpu_ns $app)
    peak=$(awk '/^VmHWM:/ { print $2 }' /proc/$app/status)
    kill $app
    wait $app 2>/dev/null || true
    echo "$(((end - start) / 1000000)) $((cpu / 1000000)) $peak"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

results=$(mktemp)
errors=$(mktemp)
trap 'kill $xvfb 2>/dev/null; rm -f "$results" "$errors"' EXIT
figures=$(measure "$bare") # warm the disk cache for both
figures=$(measure "$lumora")
for ((i = 1; i <= pairs; i++)); do
    if ((i % 2)); then order=("$bare" "$lumora"); else order=("$lumora" "$bare"); fi
    for program in "${order[@]}"; do
        name=lumora
        [[ $program == "$bare" ]] && name=bare
        # A loaded X server now and then refuses a connection: try again.
        for attempt in 1 2 3; do
            figures=$(measure "$program") && break
            ((attempt < 3)) || exit 1
        done
        echo "$name $figures" | tee -a "$results"
    done
done

echo "median of $pairs pairs (load average: $(cut -d' ' -f1-3 /proc/loadavg))"
for name in bare lumora; do
    for column in 2 3 4; do
        awk -v n=$name -v c=$column '$1 == n { print $c }' "$results" | median
    done | paste -sd' ' | sed "s/^/$name /"
done | awk '
    { wall[$1] = $2; cpu[$1] = $3; peak[$1] = $4 / 1024 }
    END {
        printf "%-8s %8s %8s %9s\n", "", "wall ms", "CPU ms", "peak MB"
        printf "%-8s %8s %8s %9.1f\n", "bare", wall["bare"], cpu["bare"], peak["bare"]
        printf "%-8s %8s %8s %9.1f\n", "lumora", wall["lumora"], cpu["lumora"], peak["lumora"]
        printf "Lumora/bare: wall %.2fx, CPU %.2fx, peak memory %+.1f MB\n",
            wall["lumora"] / wall["bare"], cpu["lumora"] / cpu["bare"], peak["lumora"] - peak["bare"]
    }'
