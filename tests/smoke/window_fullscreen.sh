#!/bin/sh
# Full screen in the real window on a virtual 1366x768 display, with the
# window manager openbox and with none: Alt+Enter gives the window the whole
# display, its picture is the largest 4:3 rectangle (1024x768) and equals the
# scaler's reference of the framebuffer the window saves with F12, whose
# notice then stands over the picture (no title shows in full screen), in its
# top row, the menu bar's (32 of the 768 rows), away from the prompt and the
# readouts, with the file's name and not its path; a second
# Alt+Enter brings back the same window with the same picture, and a third
# makes it full screen again.
#
#   window_fullscreen.sh PATH-TO-RESONANZ PATH-TO-WINDOW-PICTURE-CHECK
set -u

test_name="window full screen test"
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"

if [ "${1:-}" = "--session" ]; then
    # One display: --session DIR openbox|none PROGRAM CHECK
    dir=$2 manager=$3 program=$4 check=$5
    cd "$dir" || exit 1
    if [ "$manager" = openbox ]; then
        openbox >/dev/null 2>&1 &
        sleep 1
    fi
    RESONANZ_PRINTER=$dir
    export RESONANZ_PRINTER
    "$program" >"$dir/stderr.txt" 2>&1 &
    pid=$!
    session_window
    geometry() { xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p'; }
    # To the first sweep's prompt (the sweep takes 4 s).
    to_first_sweep 7
    geometry >"$dir/geometry-window.txt"
    import -window "$window" -depth 8 "$dir/window-before.ppm"
    key alt+Return 1.5
    geometry >"$dir/geometry-full.txt"
    # The picture first: F12 puts its notice over the picture for a few
    # seconds (the framebuffer at the prompt stays as it is).
    import -window root -depth 8 "$dir/full.ppm"
    key F12 0.5
    import -window root -depth 8 "$dir/full-notice.ppm"
    "$check" "$dir/bildschirm-001.png" "$dir/full.ppm" >"$dir/check.txt" 2>&1
    echo $? >"$dir/check-exit.txt"
    key alt+Return 1.5
    geometry >"$dir/geometry-back.txt"
    import -window "$window" -depth 8 "$dir/window-after.ppm"
    key alt+Return 1.5
    geometry >"$dir/geometry-again.txt"
    end_program
    exit 0
fi

program=${1:?usage: window_fullscreen.sh PATH-TO-RESONANZ PATH-TO-WINDOW-PICTURE-CHECK}
check=${2:?usage: window_fullscreen.sh PATH-TO-RESONANZ PATH-TO-WINDOW-PICTURE-CHECK}
need_tools "xvfb, xauth, xdotool, imagemagick, openbox" Xvfb xdotool import openbox
program=$(absolute "$program")
check=$(absolute "$check")
self=$(absolute "$0")
work_folder fullscreen
for manager in openbox none; do
    mkdir "$work/$manager"
    in_display 1366x768 "$self" --session "$work/$manager" "$manager" "$program" "$check" &
done
wait
for manager in openbox none; do
    d=$work/$manager
    if [ -f "$d/failure.txt" ]; then
        fail "$manager: $(cat "$d/failure.txt")"
        continue
    fi
    [ "$(cat "$d/geometry-full.txt")" = 1366x768 ] ||
        fail "$manager: Alt+Enter gave a window of $(cat "$d/geometry-full.txt"), not the display's 1366x768"
    [ "$(cat "$d/check-exit.txt")" = 0 ] ||
        fail "$manager: the full-screen picture is not the scaler's: $(cat "$d/check.txt")"
    echo "$manager: $(cat "$d/check.txt")"
    if cmp -s "$d/full.ppm" "$d/full-notice.ppm"; then
        fail "$manager: no notice over the full-screen picture after F12"
    else
        # What the notice changed: WIDTHxHEIGHT+X+Y of the changed pixels.
        changed=$(convert "$d/full.ppm" "$d/full-notice.ppm" -compose difference -composite \
            -threshold 0 -trim -format '%wx%h%O' info: 2>/dev/null)
        bottom=$(echo "$changed" | sed -n 's/^[0-9]*x\([0-9]*\)+[0-9]*+\([0-9]*\)$/\1 \2/p' |
            { read -r h y && echo $((h + y)); })
        [ -n "$bottom" ] && [ "$bottom" -le 32 ] ||
            fail "$manager: the notice changed $changed, not only the picture's top row"
    fi
    [ "$(cat "$d/geometry-back.txt")" = "$(cat "$d/geometry-window.txt")" ] ||
        fail "$manager: a second Alt+Enter gave $(cat "$d/geometry-back.txt"), not the window's $(cat "$d/geometry-window.txt")"
    cmp -s "$d/window-before.ppm" "$d/window-after.ppm" ||
        fail "$manager: after Alt+Enter twice the window shows another picture than before"
    [ "$(cat "$d/geometry-again.txt")" = 1366x768 ] ||
        fail "$manager: a third Alt+Enter gave $(cat "$d/geometry-again.txt"), not full screen again"
done
finish "Alt+Enter fills the display with the scaler's picture and comes back, with and without a window manager"
