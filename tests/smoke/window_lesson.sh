#!/bin/sh
# A lesson started from the window's command line on a virtual X display:
#   - with the display, start values, coupling and graph kind given and the
#     start-up screen skipped, the first sweep's " Weiter ?" shows the same
#     screen (F12) as the replay tool's snapshot after the same answers typed
#     at the lists, the start-up screen and the menus;
#   - a refused value is reported on stderr with its name and in an alert
#     box, the same box the replay tool shows.
#
#   window_lesson.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY
set -u

test_name="window lesson test"
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"

lesson="--screen=ega-colour --D=2 --k=0.05 --coupling=force --graph=power"

if [ "${1:-}" = "--session" ]; then
    # One window: --session DIR lesson|refused PROGRAM, in its own display.
    dir=$2 mode=$3 program=$4
    cd "$dir" || exit 1
    RESONANZ_PRINTER=$dir
    export RESONANZ_PRINTER
    if [ "$mode" = lesson ]; then
        # shellcheck disable=SC2086
        "$program" $lesson --startup=skip >"$dir/stdout.txt" 2>"$dir/stderr.txt" &
    else
        "$program" --screen=ega-colour --D=-1 >"$dir/stdout.txt" 2>"$dir/stderr.txt" &
    fi
    pid=$!
    session_window
    if [ "$mode" = lesson ]; then
        # The title screen and the information window; the sweep takes 4 s.
        key Return 0.5
        key space 8
        key F12 0.5
    else
        # The title screen, then the box.
        key Return 1
        key F12 0.5
    fi
    end_session
fi

program=${1:?usage: window_lesson.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY}
replay=${2:?usage: window_lesson.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY}
need_tools "xvfb, xauth, xdotool" Xvfb xdotool
program=$(absolute "$program")
replay=$(absolute "$replay")
self=$(absolute "$0")
work_folder lesson
mkdir "$work/lesson" "$work/refused" "$work/replay"

# The same lesson typed: EGA, colour, the title screen, D = 2 and k = 0.05,
# the two prompts, DATEN > Kopplungsart > Kraftkoppl. with Enter at F0,
# GRAFIK > P-F-v-t; and the refused setting's box in the replay tool.
{
    printf 'adapter ega-vga\nidle\nkey e\nidle\nkey c\nidle\nkey Enter\n'
    printf 'idle\ntype 2\nkey Enter\n'
    for _ in 1 2 3; do printf 'idle\nkey Enter\n'; done
    printf 'idle\ntype 0.05\nkey Enter\n'
    for _ in 1 2 3; do printf 'idle\nkey Enter\n'; done
    printf 'idle\nkey Space\nidle\nkey Space\n'
    printf 'key F1\nidle\nkey Right\nidle\nkey k\nidle\nkey k\nidle\nkey Enter\n'
    printf 'key F1\nidle\nkey Right\nkey Right\nidle\nkey p\nidle\nsnapshot lesson.png\n'
} >"$work/replay/lesson.replay"
printf 'idle\nkey Enter\nidle\nsnapshot box.png\n' >"$work/replay/box.replay"
(cd "$work/replay" && "$replay" lesson.replay && "$replay" --screen=ega-colour --D=-1 box.replay \
    2>/dev/null) || fail "the replay tool failed on its scripts"

for mode in lesson refused; do
    in_display 1024x768 "$self" --session "$work/$mode" "$mode" "$program" &
    eval "pid_$mode=\$!"
done
# shellcheck disable=SC2154
wait "$pid_lesson"
# shellcheck disable=SC2154
wait "$pid_refused"

for mode in lesson refused; do
    session_ended "$work/$mode" "$mode"
done
grep -q "^resonanz: -" "$work/lesson/stderr.txt" &&
    fail "the lesson's settings were not all taken: $(cat "$work/lesson/stderr.txt")"
cmp -s "$work/lesson/bildschirm-001.png" "$work/replay/lesson.png" ||
    fail "the first sweep of the lesson differs from the replay of the typed answers"
grep -q "^resonanz: --D=-1: D und m mit verschiedenem Vorzeichen" "$work/refused/stderr.txt" ||
    fail "no report of --D=-1 on stderr: $(cat "$work/refused/stderr.txt")"
cmp -s "$work/refused/bildschirm-001.png" "$work/replay/box.png" ||
    fail "the window shows another screen than the replay tool's box for --D=-1"

finish "the lesson from the command line reached the typed lesson's first sweep"
