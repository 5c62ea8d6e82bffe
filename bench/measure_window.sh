#!/usr/bin/env bash
# Measures the window program from outside, on a virtual X server:
#  (a) how long one full-width sweep of the start-up graph (x-F-v-t at
#      640x480, 624 plot steps) takes on the screen,
#  (b) how much CPU the program uses during the sweeps (user and system
#      time of the whole process, all threads) and how many frames per
#      second it presents while a sweep runs (the program writes the time of
#      every frame it presents into RESONANZ_PRESENT_LOG), and
#  (c) how much CPU it uses while it waits at " Weiter ?".
#
# Usage: bench/measure_window.sh [build-dir]   (default: ./build)
# Needs Xvfb, xdotool and ImageMagick's import. SWEEPS=n sets how many
# sweeps are timed (default 5), WAIT_SECONDS the length of the CPU sample
# (default 10), PRESENT_LOG a file that keeps the frame times. SCREEN=WxH
# sets the virtual display (default 1024x768), FULLSCREEN=1 switches the
# window to full screen with Alt+Enter first, WM=openbox runs that window
# manager (the start runs in the window, the sweeps are timed in full
# screen).
#
# How a sweep is seen: the continue prompt stands in opaque text cells at
# a fixed place (text row 26, columns 29-37 of the 640x480 screen). The
# script grabs that rectangle of the window over and over; the sweep has
# begun when the prompt has gone (the frame was drawn anew) and has ended
# when the prompt is back. Every time stamp is the middle between the grab
# that did not yet see the change and the one that did, so it is good to
# half a grab interval (printed).
set -euo pipefail

BUILD=${1:-build}
PROGRAM=$BUILD/resonanz
SWEEPS=${SWEEPS:-5}
WAIT_SECONDS=${WAIT_SECONDS:-10}
SWEEP_GOAL=4.0
SWEEP_TOLERANCE_PERCENT=2
CPU_GOAL_PERCENT=2
SWEEP_CPU_GOAL_PERCENT=5
FRAME_RATE_LOW=58
FRAME_RATE_HIGH=60
# The prompt's text cells in window pixels: 9 characters of 8x16 (at
# 640x480; see prompt_cells).
PROMPT_CROP=72x16+232+416
SCREEN=${SCREEN:-1024x768}
FULLSCREEN=${FULLSCREEN:-0}
WM=${WM:-}
TIMEOUT=20

for tool in Xvfb xdotool import md5sum bc; do
    if ! command -v "$tool" >/dev/null; then
        echo "measure_window: $tool is missing (Debian: xvfb, xdotool, imagemagick, bc)" >&2
        exit 2
    fi
done
if [[ ! -x $PROGRAM ]]; then
    echo "measure_window: $PROGRAM not found; build first or name the build folder" >&2
    exit 2
fi

display=""
for n in $(seq 90 199); do
    if [[ ! -e /tmp/.X$n-lock && ! -e /tmp/.X11-unix/X$n ]]; then
        display=:$n
        break
    fi
done
[[ -n $display ]] || { echo "measure_window: no free X display" >&2; exit 2; }

xvfb_pid=""
program_pid=""
# PRESENT_LOG=file keeps the frame times for a closer look.
present_log=${PRESENT_LOG:-$(mktemp)}
cleanup() {
    [[ -n ${PRESENT_LOG:-} ]] || rm -f "$present_log"
    if [[ -n $program_pid ]] && kill -0 "$program_pid" 2>/dev/null; then
        kill -TERM "$program_pid" 2>/dev/null || true
        for _ in $(seq 20); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
        kill -KILL "$program_pid" 2>/dev/null || true
    fi
    if [[ -n $wm_pid ]]; then kill -TERM "$wm_pid" 2>/dev/null || true; fi
    if [[ -n $xvfb_pid ]]; then kill -TERM "$xvfb_pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

# 1024x768: the window opens at 640x480, one screen pixel per window pixel.
Xvfb "$display" -screen 0 "${SCREEN}x24" -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
for _ in $(seq 50); do
    xdotool getmouselocation >/dev/null 2>&1 && break
    sleep 0.1
done
wm_pid=""
if [[ -n $WM ]]; then
    "$WM" >/dev/null 2>&1 &
    wm_pid=$!
    sleep 1
fi

SDL_VIDEODRIVER=x11 RESONANZ_PRESENT_LOG=$present_log "$PROGRAM" >/dev/null 2>&1 &
program_pid=$!
window=""
for _ in $(seq 100); do
    window=$(xdotool search --name '^Resonanz$' 2>/dev/null | head -n 1 || true)
    [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || { echo "measure_window: the window did not open" >&2; exit 1; }
xdotool windowfocus --sync "$window"
# The window opens at a whole multiple of 640x480 (on a large display
# 1280x960), which the picture fills: the prompt's cells scale with it.
prompt_cells() {  # picture width, height, left, top
    awk -v w="$1" -v h="$2" -v x="$3" -v y="$4" 'BEGIN {
        x1 = x + int((232 * w + 639) / 640); x2 = x + int(304 * w / 640)
        y1 = y + int((416 * h + 479) / 480); y2 = y + int(432 * h / 480)
        printf "%dx%d+%d+%d", x2 - x1, y2 - y1, x1, y1 }'
}
read -r ww wh < <(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
PROMPT_CROP=$(prompt_cells "$ww" "$wh" 0 0)

now() { date +%s.%N; }
grab() { import -window "$window" -crop "$PROMPT_CROP" +repage rgb:- 2>/dev/null | md5sum; }

# Waits until the prompt rectangle equals (mode "is") or differs from
# (mode "not") the given grab; prints the time stamp of the change.
last_interval=0
wait_for() {
    local mode=$1 reference=$2 before after shot
    local deadline
    deadline=$(echo "$(now) + $TIMEOUT" | bc)
    before=$(now)
    while :; do
        shot=$(grab)
        after=$(now)
        if [[ $mode == is && $shot == "$reference" ]] || [[ $mode == not && $shot != "$reference" ]]; then
            last_interval=$(echo "$after - $before" | bc)
            echo "($before + $after) / 2" | bc -l
            return 0
        fi
        if (($(echo "$after > $deadline" | bc))); then
            echo "measure_window: the screen did not change as expected within ${TIMEOUT} s" >&2
            return 1
        fi
        before=$after
    done
}

key() {
    xdotool key "$1"
    sleep "${2:-0.3}"
}

# Through the start: VGA, colour, the title screen, the eight fields of the
# entry screen and its prompt, then the information window. The first sweep
# starts when the information window is answered.
key v
key c
key Return 0.5
for _ in $(seq 8); do key Return 0.15; done
key space 0.5
blank=$(grab)
key space 0
wait_for not "$blank" >/dev/null # the information window is gone
# The prompt at the end of the first sweep is the reference for the others:
# the first change of the rectangle after the sweep has begun that then
# stays.
sleep 1
blank=$(grab)
while :; do
    wait_for not "$blank" >/dev/null
    sleep 0.3
    prompt=$(grab)
    sleep 0.3
    [[ $(grab) == "$prompt" ]] && break
    blank=$prompt
done

# Full screen from the first prompt on: the prompt's cells are found again
# in the picture, which is the part of the window that is not black.
if [[ $FULLSCREEN == 1 ]]; then
    key alt+Return 1.5
    read -r pw ph px py < <(import -window "$window" png:- 2>/dev/null |
        convert png:- -trim -format '%w %h %X %Y\n' info: | tr -d '+')
    PROMPT_CROP=$(prompt_cells "$pw" "$ph" "$px" "$py")
    prompt=$(grab)
fi

ticks_per_second=$(getconf CLK_TCK)
# User and system time of the whole process, all its threads together.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$program_pid/stat"; }

durations=()
key_durations=()
intervals=()
sweep_cpu_ticks=0
sweep_wall=0
sweep_windows=()
for _ in $(seq "$SWEEPS"); do
    # Answer the prompt as a person would, not at once: a key within a tenth
    # of a second of the sweep's end lets the next sweep make up that time.
    sleep 0.5
    cpu_before=$(cpu_ticks)
    pressed=$(now)
    xdotool key space
    sweep_start=$(wait_for not "$prompt")
    intervals+=("$last_interval")
    sweep_end=$(wait_for is "$prompt")
    cpu_after=$(cpu_ticks)
    intervals+=("$last_interval")
    sweep_cpu_ticks=$((sweep_cpu_ticks + cpu_after - cpu_before))
    sweep_wall=$(echo "$sweep_wall + $(now) - $pressed" | bc -l)
    durations+=("$(echo "$sweep_end - $sweep_start" | bc -l)")
    sweep_windows+=("$sweep_start $sweep_end")
    key_durations+=("$(echo "$sweep_end - $pressed" | bc -l)")
done

# Mean, sample standard deviation, minimum and maximum of the arguments.
statistics() {
    printf '%s\n' "$@" | awk '
        { v[NR] = $1; s += $1; if (NR == 1 || $1 < lo) lo = $1; if (NR == 1 || $1 > hi) hi = $1 }
        END {
            m = s / NR; q = 0
            for (i = 1; i <= NR; ++i) q += (v[i] - m) ^ 2
            sd = NR > 1 ? sqrt(q / (NR - 1)) : 0
            printf "%.4f %.4f %.4f %.4f\n", m, sd, lo, hi
        }'
}

read -r mean sd lo hi < <(statistics "${durations[@]}")
read -r kmean ksd klo khi < <(statistics "${key_durations[@]}")
read -r imean _ _ ihi < <(statistics "${intervals[@]}")
# The goal is judged on the time from the key: its start is exact, while the
# redrawn frame is seen only at the next presented frame (up to 1/60 s late).
deviation=$(echo "($kmean - $SWEEP_GOAL) / $SWEEP_GOAL * 100" | bc -l)
verdict=$(echo "$deviation" | awk -v t="$SWEEP_TOLERANCE_PERCENT" '{ d = $1 < 0 ? -$1 : $1; print (d <= t) ? "meets" : "MISSES" }')

# (b) CPU while the program waits at the prompt of the last sweep.
sleep 0.5
cpu_before=$(cpu_ticks)
wall_before=$(now)
sleep "$WAIT_SECONDS"
cpu_after=$(cpu_ticks)
wall_after=$(now)
cpu_percent=$(echo "($cpu_after - $cpu_before) / $ticks_per_second / ($wall_after - $wall_before) * 100" | bc -l)
still_waiting=$([[ $(grab) == "$prompt" ]] && echo yes || echo NO)
cpu_verdict=$(echo "$cpu_percent" | awk -v g="$CPU_GOAL_PERCENT" '{ print ($1 < g) ? "meets" : "MISSES" }')

window_size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
printf 'window sweep (x-F-v-t, 640x480 screen in a %s window, picture %s, 624 plot steps), %d sweeps, seen on the screen\n' \
    "$window_size" "${pw:-640}x${ph:-480}" "$SWEEPS"
printf '  key pressed -> prompt shown:      mean %.3f s, sd %.3f s, min %.3f s, max %.3f s\n' \
    "$kmean" "$ksd" "$klo" "$khi"
printf '  goal %.1f s +- %d %%: %+.2f %% (%s)\n' "$SWEEP_GOAL" "$SWEEP_TOLERANCE_PERCENT" \
    "$deviation" "$verdict"
printf '  frame drawn anew -> prompt shown: mean %.3f s, sd %.3f s, min %.3f s, max %.3f s\n' \
    "$mean" "$sd" "$lo" "$hi"
printf '  screen grabs every %.0f ms on average (at most %.0f ms): time stamps good to half that\n' \
    "$(echo "$imean * 1000" | bc -l)" "$(echo "$ihi * 1000" | bc -l)"
sweep_cpu_percent=$(echo "$sweep_cpu_ticks / $ticks_per_second / $sweep_wall * 100" | bc -l)
sweep_cpu_verdict=$(echo "$sweep_cpu_percent" | awk -v g="$SWEEP_CPU_GOAL_PERCENT" '{ print ($1 <= g) ? "meets" : "MISSES" }')
# Frames presented while the sweeps ran (from the redrawn frame to the
# prompt, as seen on the screen), and the longest gap between two of them.
read -r frame_rate longest_gap < <(
    printf '%s\n' "${sweep_windows[@]}" | awk -v framelog="$present_log" '
        BEGIN { n = 0; while ((getline t < framelog) > 0) times[++n] = t }
        {
            first = $1; last = $2; wall += last - first; previous = -1
            for (i = 1; i <= n; ++i) {
                if (times[i] < first || times[i] > last) continue
                ++frames
                if (previous >= 0 && times[i] - previous > gap) gap = times[i] - previous
                previous = times[i]
            }
        }
        END { printf "%.2f %.1f\n", (wall > 0 ? frames / wall : 0), gap * 1000 }')
frame_verdict=$(echo "$frame_rate" | awk -v lo="$FRAME_RATE_LOW" -v hi="$FRAME_RATE_HIGH" '{ print ($1 >= lo && $1 <= hi + 0.5) ? "meets" : "MISSES" }')
printf 'CPU during the sweeps (key to prompt, all threads): %.2f %% of one core\n' "$sweep_cpu_percent"
printf '  goal at most %d %% (%s)\n' "$SWEEP_CPU_GOAL_PERCENT" "$sweep_cpu_verdict"
printf 'frames presented while a sweep runs: %.1f per second, longest gap %.1f ms\n' \
    "$frame_rate" "$longest_gap"
printf '  goal %d-%d per second (%s)\n' "$FRAME_RATE_LOW" "$FRAME_RATE_HIGH" "$frame_verdict"
printf 'CPU while waiting at " Weiter ?" (%s s, still waiting: %s): %.2f %% of one core\n' \
    "$WAIT_SECONDS" "$still_waiting" "$cpu_percent"
printf '  goal below %d %% (%s)\n' "$CPU_GOAL_PERCENT" "$cpu_verdict"
