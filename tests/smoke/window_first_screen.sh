#!/bin/sh
# The program in a real window on a virtual X display shows its first screen,
# the same picture the replay tool draws for it, and ends with exit code 0 on
# SIGTERM. The two pictures are compared at 80x60 pixels, so the window's
# scaling and the mouse pointer drawn into it do not count; an empty, black
# or wrong screen does.
#
#   window_first_screen.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY
set -u

program=${1:?usage: window_first_screen.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY}
replay=${2:?usage: window_first_screen.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY}
for tool in xvfb-run xdotool import compare; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "first screen test: $tool is missing (Debian packages xvfb, xauth, xdotool, imagemagick)" >&2
        exit 1
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/resonanz-first.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT INT TERM
cd "$work" || exit 1
printf 'idle\nsnapshot replay.png\n' >first.replay
if ! "$replay" first.replay; then
    echo "first screen test: $replay failed" >&2
    exit 1
fi

inner='
program=$1
unset RESONANZ_PRINTER
"$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --name "^Resonanz" 2>/dev/null | head -n 1)
if [ -z "$window" ]; then
    echo "first screen test: no window titled Resonanz appeared within 20 s" >&2
    kill -KILL "$pid" 2>/dev/null
    exit 1
fi
sleep 1
import -window "$window" window.png || echo "first screen test: the window could not be grabbed" >&2
kill -TERM "$pid"
( sleep 10; kill -KILL "$pid" ) >/dev/null 2>&1 &
watchdog=$!
wait "$pid"
code=$?
kill "$watchdog" 2>/dev/null
if [ "$code" -ne 0 ]; then
    echo "first screen test: after SIGTERM the program ended with exit code $code, not 0" >&2
    exit 1
fi
'
xvfb-run -a -s "-screen 0 1024x768x24" sh -c "$inner" first-screen "$program" || exit 1
[ -s window.png ] || exit 1

for picture in window replay; do
    convert "$picture.png" -colorspace sRGB -type TrueColor -resize '80x60!' "$picture-small.png"
done
# Root mean square difference, 0 (same) to 1.
rmse=$(compare -metric RMSE window-small.png replay-small.png null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
if ! awk -v d="$rmse" 'BEGIN { exit !(d != "" && d < 0.04) }'; then
    echo "first screen test: the window does not show the first screen (RMSE $rmse)" >&2
    exit 1
fi
echo "first screen test: the window showed the first screen, SIGTERM ended it with exit code 0 (RMSE $rmse)"
