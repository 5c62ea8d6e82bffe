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
    window=$(timeout 20 xdotool search --sync --name "^Resonanz" 2>/dev/null | head -n 1)
    if [ -z "$window" ]; then
        echo "no window titled Resonanz within 20 s" >"$dir/failure.txt"
        kill -KILL "$pid" 2>/dev/null
        exit 1
    fi
    xdotool mousemove --window "$window" 320 300
    xdotool windowfocus --sync "$window" 2>/dev/null
    key() { xdotool key "$1"; sleep "${2:-0.3}"; }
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
    kill -TERM "$pid"
    ( sleep 10; kill -KILL "$pid" ) >/dev/null 2>&1 &
    watchdog=$!
    wait "$pid"
    echo $? >"$dir/exit.txt"
    kill "$watchdog" 2>/dev/null
    exit 0
fi

program=${1:?usage: window_lesson.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY}
replay=${2:?usage: window_lesson.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY}
for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "window lesson test: $tool is missing (Debian packages xvfb, xauth, xdotool)" >&2
        exit 1
    fi
done
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
program=$(absolute "$program")
replay=$(absolute "$replay")
self=$(absolute "$0")
work=$(mktemp -d "${TMPDIR:-/tmp}/resonanz-lesson.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT INT TERM
mkdir "$work/lesson" "$work/refused" "$work/replay"
failures=0
fail() {
    echo "window lesson test: $*" >&2
    failures=$((failures + 1))
}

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
    xvfb-run -a -s "-screen 0 1024x768x24" "$self" --session "$work/$mode" "$mode" "$program" &
    eval "pid_$mode=\$!"
done
# shellcheck disable=SC2154
wait "$pid_lesson"
# shellcheck disable=SC2154
wait "$pid_refused"

for mode in lesson refused; do
    d=$work/$mode
    if [ -f "$d/failure.txt" ]; then
        echo "window lesson test: $mode: $(cat "$d/failure.txt")" >&2
        exit 1
    fi
    [ "$(cat "$d/exit.txt" 2>/dev/null)" = 0 ] ||
        fail "$mode: the program did not end with exit code 0: $(cat "$d/stderr.txt")"
done
grep -q "^resonanz: -" "$work/lesson/stderr.txt" &&
    fail "the lesson's settings were not all taken: $(cat "$work/lesson/stderr.txt")"
cmp -s "$work/lesson/bildschirm-001.png" "$work/replay/lesson.png" ||
    fail "the first sweep of the lesson differs from the replay of the typed answers"
grep -q "^resonanz: --D=-1: D und m mit verschiedenem Vorzeichen" "$work/refused/stderr.txt" ||
    fail "no report of --D=-1 on stderr: $(cat "$work/refused/stderr.txt")"
cmp -s "$work/refused/bildschirm-001.png" "$work/replay/box.png" ||
    fail "the window shows another screen than the replay tool's box for --D=-1"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "window lesson test: the lesson from the command line reached the typed lesson's first sweep"
