#!/bin/sh
# The program in a real window on a virtual X display shows its first screen,
# the same picture the replay tool draws for it, and ends with exit code 0 on
# SIGTERM. The two pictures are compared at 80x60 pixels, so the window's
# scaling and the mouse pointer drawn into it do not count; an empty, black
# or wrong screen does.
#
#   window_first_screen.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY
set -u

test_name="first screen test"
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"

if [ "${1:-}" = "--session" ]; then
    # Inside the virtual display, in the work folder: the window's picture
    # as window.png.
    start_in_display "$2"
    import -window "$window" window.png || echo "$test_name: the window could not be grabbed" >&2
    end_cleanly
    exit 0
fi

program=${1:?usage: window_first_screen.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY}
replay=${2:?usage: window_first_screen.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY}
need_tools "xvfb, xauth, xdotool, imagemagick" Xvfb xdotool import compare
self=$(absolute "$0")

work_folder first
cd "$work" || exit 1
printf 'idle\nsnapshot replay.png\n' >first.replay
if ! "$replay" first.replay; then
    echo "$test_name: $replay failed" >&2
    exit 1
fi

in_display 1024x768 sh "$self" --session "$program" || exit 1
[ -s window.png ] || exit 1

for picture in window replay; do
    convert "$picture.png" -colorspace sRGB -type TrueColor -resize '80x60!' "$picture-small.png"
done
# Root mean square difference, 0 (same) to 1.
rmse=$(compare -metric RMSE window-small.png replay-small.png null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
if ! awk -v d="$rmse" 'BEGIN { exit !(d != "" && d < 0.04) }'; then
    echo "$test_name: the window does not show the first screen (RMSE $rmse)" >&2
    exit 1
fi
echo "$test_name: the window showed the first screen, SIGTERM ended it with exit code 0 (RMSE $rmse)"
