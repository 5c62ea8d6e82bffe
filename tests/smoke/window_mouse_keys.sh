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
    window=$(timeout 20 xdotool search --sync --name "^Resonanz" 2>/dev/null | head -n 1)
    if [ -z "$window" ]; then
        echo "no window titled Resonanz within 20 s" >"$dir/failure.txt"
        kill -KILL "$pid" 2>/dev/null
        exit 1
    fi
    xdotool mousemove --window "$window" 320 300
    xdotool windowfocus --sync "$window" 2>/dev/null
    key() { xdotool key "$1"; sleep "${2:-0.3}"; }
    title() { xdotool getwindowname "$window" >>"$dir/titles.txt" 2>&1; }
    key v; key c; key Return 0.5
    for _ in 1 2 3 4 5 6 7 8; do key Return 0.15; done
    key space 0.5
    key space 6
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
    kill -TERM "$pid"
    ( sleep 10; kill -KILL "$pid" ) >/dev/null 2>&1 &
    watchdog=$!
    wait "$pid"
    echo $? >"$dir/exit.txt"
    kill "$watchdog" 2>/dev/null
    exit 0
fi

program=${1:?usage: window_mouse_keys.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY}
replay=${2:?usage: window_mouse_keys.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY}
for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "window mouse keys test: $tool is missing (Debian packages xvfb, xauth, xdotool)" >&2
        exit 1
    fi
done
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
program=$(absolute "$program")
replay=$(absolute "$replay")
self=$(absolute "$0")
work=$(mktemp -d "${TMPDIR:-/tmp}/resonanz-mouse-keys.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT INT TERM
mkdir "$work/window" "$work/replay"
failures=0
fail() {
    echo "window mouse keys test: $*" >&2
    failures=$((failures + 1))
}

# The same keys in the replay tool, from the first sweep's prompt.
{
    printf 'adapter ega-vga\nidle\nkey v\nidle\nkey c\n'
    for _ in 1 2 3 4 5 6 7 8 9; do printf 'idle\nkey Enter\n'; done
    printf 'idle\nkey Space\nidle\nkey Space\nidle\n'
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

xvfb-run -a -s "-screen 0 1024x768x24" "$self" --session "$work/window" "$program"
w=$work/window
if [ -f "$w/failure.txt" ]; then
    echo "window mouse keys test: $(cat "$w/failure.txt")" >&2
    exit 1
fi
[ "$(cat "$w/exit.txt" 2>/dev/null)" = 0 ] ||
    fail "the program did not end with exit code 0 on SIGTERM: $(cat "$w/stderr.txt")"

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

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "window mouse keys test: F1 at the prompt, the region by keys and the sweep keys work in the window"
