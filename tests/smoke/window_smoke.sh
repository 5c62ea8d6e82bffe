#!/bin/sh
# The program in a real window on a virtual X display: the window must come
# up with its title, and SIGTERM (what a desktop sends at log-out) must end
# the program cleanly with exit code 0 while it waits at its first screen.
#
#   window_smoke.sh PATH-TO-RESONANZ
set -u

test_name="window smoke test"
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"

if [ "${1:-}" = "--session" ]; then
    # Inside the virtual display: start, find the window, end it, report.
    start_in_display "$2"
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        echo "$test_name: the program ended by itself (exit code $?) instead of waiting" >&2
        exit 1
    fi
    end_cleanly
    echo "$test_name: window came up, SIGTERM ended the program with exit code 0"
    exit 0
fi

program=${1:?usage: window_smoke.sh PATH-TO-RESONANZ}
need_executables "$program"
need_tools "xvfb, xauth, xdotool" Xvfb xdotool
in_display 1024x768 sh "$0" --session "$program"
