#!/bin/sh
# The program in a real window on a virtual X display: the window must come
# up with its title, and SIGTERM (what a desktop sends at log-out) must end
# the program cleanly with exit code 0 while it waits at its first screen.
#
#   window_smoke.sh PATH-TO-RESONANZ
set -u

program=${1:?usage: window_smoke.sh PATH-TO-RESONANZ}
if [ ! -x "$program" ]; then
    echo "window smoke test: $program is not an executable" >&2
    exit 1
fi
for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "window smoke test: $tool is missing (Debian packages xvfb, xauth, xdotool)" >&2
        exit 1
    fi
done

# Inside the virtual display: start, find the window, end it, report.
inner='
program=$1
unset RESONANZ_PRINTER
"$program" &
pid=$!
if ! timeout 20 xdotool search --sync --name "^Resonanz" >/dev/null 2>&1; then
    echo "window smoke test: no window titled Resonanz appeared within 20 s" >&2
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    exit 1
fi
sleep 1
if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    echo "window smoke test: the program ended by itself (exit code $?) instead of waiting" >&2
    exit 1
fi
kill -TERM "$pid"
# Give it 10 s to shut down; a program that ignores SIGTERM is a failure.
( sleep 10; kill -KILL "$pid" ) >/dev/null 2>&1 &
watchdog=$!
wait "$pid"
code=$?
kill "$watchdog" 2>/dev/null
if [ "$code" -ne 0 ]; then
    echo "window smoke test: after SIGTERM the program ended with exit code $code, not 0" >&2
    exit 1
fi
echo "window smoke test: window came up, SIGTERM ended the program with exit code 0"
'

xvfb-run -a -s "-screen 0 1024x768x24" sh -c "$inner" window-smoke "$program"
