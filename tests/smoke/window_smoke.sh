#!/bin/sh
# The program in a real window on a virtual X display: the window must come
# up with its title, and SIGTERM (what a desktop sends at log-out), SIGINT
# (Ctrl+C in its terminal) and SIGHUP (that terminal closed) must each end
# the program cleanly with exit code 0 while it waits at its first screen.
# With the Hercules screen the window opens at 720x540, the smallest 4:3
# size in which each of its 720 columns is one window pixel.
#
#   window_smoke.sh PATH-TO-RESONANZ
set -u

test_name="window smoke test"
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"

if [ "${1:-}" = "--session" ]; then
    # Inside the virtual display: start, find the window, end it, report.
    # A shell starts a program in the background with SIGINT ignored, and a
    # program keeps an ignored SIGINT ignored: the INT run undoes that.
    for signal in TERM INT HUP; do
        start_in_display env --default-signal=INT "$2"
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            echo "$test_name: the program ended by itself (exit code $?) instead of waiting" >&2
            exit 1
        fi
        end_cleanly "$signal"
    done
    start_in_display "$2" --screen=hercules
    size=$(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: *//p')
    end_cleanly
    if [ "$size" != 720x540 ]; then
        echo "$test_name: the Hercules screen's window opened at $size, not 720x540" >&2
        exit 1
    fi
    echo "$test_name: window came up, SIGTERM, SIGINT and SIGHUP ended it with exit code 0;" \
        "the Hercules window is 720x540"
    exit 0
fi

program=${1:?usage: window_smoke.sh PATH-TO-RESONANZ}
need_executables "$program"
need_tools "xvfb, xauth, xdotool" Xvfb xdotool
in_display 1024x768 sh "$0" --session "$program"
