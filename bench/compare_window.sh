#!/usr/bin/env bash
# The window's sweep figures of two builds side by side, in one run:
# a 640x480 window, full screen at 1366x768 and at 1920x1080 (openbox as
# window manager, so that full screen works the same way for both). The
# runs alternate between the builds, case by case.
#
# Usage: bench/compare_window.sh BASELINE-BUILD-DIR BUILD-DIR
set -euo pipefail

baseline=${1:?usage: compare_window.sh BASELINE-BUILD-DIR BUILD-DIR}
build=${2:?usage: compare_window.sh BASELINE-BUILD-DIR BUILD-DIR}
here=$(cd "$(dirname "$0")" && pwd)
export SWEEPS=${SWEEPS:-5} WAIT_SECONDS=${WAIT_SECONDS:-5} WM=${WM:-openbox}

# One run: the figures as "sweep-s cpu-% frames-per-s idle-cpu-% picture".
figures() {
    local out
    out=$(SCREEN=$2 FULLSCREEN=$3 bash "$here/measure_window.sh" "$1" 2>&1) || {
        echo "compare_window: $1 at $2: $out" >&2
        return 1
    }
    awk '
        /^window sweep/ { match($0, /picture [0-9]+x[0-9]+/); picture = substr($0, RSTART + 8, RLENGTH - 8) }
        /key pressed -> prompt shown/ { sweep = $7 }
        /^CPU during the sweeps/ { cpu = $(NF - 4) }
        /^frames presented/ { fps = $7 }
        /^CPU while waiting/ { idle = $(NF - 4) }
        END { printf "%s %s %s %s %s\n", sweep, cpu, fps, idle, picture }' <<<"$out"
}

echo "machine: $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg) at the start"
printf '%-22s %-9s %-10s %8s %9s %7s %9s\n' case build picture "sweep s" "CPU %" fps "idle %"
for case in "1024x768 0 window-640x480" "1366x768 1 full-1366x768" "1920x1080 1 full-1920x1080"; do
    read -r screen full name <<<"$case"
    for which in baseline build; do
        dir=$baseline
        [[ $which == build ]] && dir=$build
        read -r sweep cpu fps idle picture < <(figures "$dir" "$screen" "$full")
        printf '%-22s %-9s %-10s %8s %9s %7s %9s\n' "$name" "$which" "$picture" "$sweep" "$cpu" "$fps" "$idle"
    done
done
echo "load $(cut -d' ' -f1-3 /proc/loadavg) at the end"
