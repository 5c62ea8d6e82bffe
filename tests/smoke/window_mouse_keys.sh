#!/bin/sh
# The keys that stand in for the mouse, in the real window on a virtual X
# display:
#   - F1 at the first sweep's " Weiter ?" opens the menu with the curves still
#     there; SERVICE Hardcopy, the region framed with the arrows (Shift+arrow
#     one pixel) and fixed with Enter and Space, prints the same bytes as the
#     replay tool's run of the same keys;
#   - during a sweep Up held down raises f err, and once it is let go f err
#     stays (its repeats do not pile up); three presses of - lower it by three
#     thousandths.
#
#   window_mouse_keys.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY
set -u

test_name="window mouse keys test"
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"

# The keys from the prompt to the printout: F1, SERVICE, Hardcopy, 8-pin,
# the fourth density, the hint; the pointer to the top left corner, then to
# (43, 115), fixed, then to (243, 155), fixed. As xdotool names them.
hardcopy_keys() {
    echo F1 Right Right Right h 8 Down Down Down Down Return Return
    i=0; while [ $i -lt 90 ]; do echo Left Up; i=$((i + 1)); done
    echo Right Right Right Right Right shift+Right shift+Right shift+Right
    i=0; while [ $i -lt 14 ]; do echo Down; i=$((i + 1)); done
    echo shift+Down shift+Down shift+Down Return
    i=0; while [ $i -lt 25 ]; do echo Right; i=$((i + 1)); done
    echo Down Down Down Down Down space
}

if [ "${1:-}" = "--session" ]; then
    dir=$2 program=$3
    cd "$dir" || exit 1
    RESONANZ_PRINTER=$dir/printer.bin
    export RESONANZ_PRINTER
    "$program" >"$dir/stderr.txt" 2>&1 &
    pid=$!
    session_window
    to_first_sweep 6
    # shellcheck disable=SC2046
    xdotool key --delay 40 $(hardcopy_keys)
    sleep 2
    # DESK Start (F1, s) begins a fresh sweep: four seconds for each of the
    # two trials.
    key F1 0.2; key s 0.3
    title
    xdotool keydown Up; sleep 1.5; xdotool keyup Up
    sleep 0.5; title
    sleep 0.7; title
    key F1 0.2; key s 0.3
    title
    for _ in 1 2 3; do key minus 0.3; done
    sleep 0.3; title
    end_session
fi

program=${1:?usage: window_mouse_keys.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY}
replay=${2:?usage: window_mouse_keys.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY}
need_tools "xvfb, xauth, xdotool" Xvfb xdotool
program=$(absolute "$program")
replay=$(absolute "$replay")
self=$(absolute "$0")
work_folder mouse-keys
mkdir "$work/window" "$work/replay"

# The same keys in the replay tool, from the first sweep's prompt.
{
    first_sweep_replay
    for k in $(hardcopy_keys); do
        case $k in
            Return) k=Enter ;;
            space) k=Space ;;
            shift+*) k=Shift+${k#shift+} ;;
        esac
        printf 'key %s\n' "$k"
    done
    printf 'idle\nprinter printer.bin\n'
} >"$work/replay/keys.replay"
(cd "$work/replay" && "$replay" keys.replay) || fail "the replay tool failed on its script"

in_display 1024x768 "$self" --session "$work/window" "$program"
w=$work/window
session_ended "$w"

[ -s "$work/replay/printer.bin" ] || fail "the replay tool printed nothing"
cmp -s "$w/printer.bin" "$work/replay/printer.bin" ||
    fail "the window printed other bytes than the replay tool for the same keys"

# f err as the titles show it: before Up, after it, a moment later, before
# and after the presses of -.
frequencies=$(sed -n 's/.*f err = \([-0-9.]*\) Hz.*/\1/p' "$w/titles.txt" | tr '\n' ' ')
set -- $frequencies
if [ $# -ne 5 ]; then
    fail "expected five titles with f err, got: $(cat "$w/titles.txt")"
else
    awk -v a="$1" -v b="$2" -v c="$3" -v d="$4" -v e="$5" 'BEGIN {
        if (b < a + 0.005) { print "Up held for 1.5 s raised f err from " a " only to " b; bad = 1 }
        if (c != b) { print "f err went on changing after Up was let go: " b " then " c; bad = 1 }
        if (e < d - 0.0031 || e > d - 0.0029) { print "three presses of - took f err from " d " to " e; bad = 1 }
        exit bad }' >"$work/check.txt" || fail "$(cat "$work/check.txt")"
fi

finish "F1 at the prompt, the region by keys and the sweep keys work in the window"
