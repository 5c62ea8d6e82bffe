#!/bin/sh
# Ctrl+S and F12 in the real window on a virtual X display: they write
# messdaten-NNN.csv and bildschirm-NNN.png into the directory RESONANZ_PRINTER
# names, say so in the window title, and the program never sees them. Two
# windows run the same start with the default values side by side, one with
# the keys and one without:
#   - Ctrl+S in the middle of the first sweep writes the rows so far;
#   - at the first sweep's " Weiter ?" Ctrl+S and F12 write the same bytes the
#     replay tool's `data` and `snapshot` write at that prompt, and the prompt
#     stays (a second F12 a moment later gives the same picture);
#   - the picture at the second sweep's prompt is the same in both windows.
#
#   window_keys.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY
set -u

if [ "${1:-}" = "--session" ]; then
    # One window: --session DIR keys|plain PROGRAM, inside its own display.
    dir=$2 mode=$3 program=$4
    cd "$dir" || exit 1
    RESONANZ_PRINTER=$dir
    export RESONANZ_PRINTER
    "$program" >"$dir/stderr.txt" 2>&1 &
    pid=$!
    window=$(timeout 20 xdotool search --sync --name "^Resonanz" 2>/dev/null | head -n 1)
    if [ -z "$window" ]; then
        echo "no window titled Resonanz within 20 s" >"$dir/failure.txt"
        kill -KILL "$pid" 2>/dev/null
        exit 1
    fi
    # Keys go to the window under the pointer; the pointer stays in the
    # middle of the plot, away from the menu bar.
    xdotool mousemove --window "$window" 320 300
    xdotool windowfocus --sync "$window" 2>/dev/null
    key() { xdotool key "$1"; sleep "${2:-0.3}"; }
    title() { xdotool getwindowname "$window" >>"$dir/titles.txt" 2>&1; }
    # The display choice, the title screen, the eight start values, the
    # entry screen's prompt and the information window: the first sweep
    # starts with the last key and takes 4 s.
    key v; key c; key Return 0.5
    for _ in 1 2 3 4 5 6 7 8; do key Return 0.15; done
    key space 0.5
    key space 2
    if [ "$mode" = keys ]; then key ctrl+s 0.2; title; fi
    sleep 6
    if [ "$mode" = keys ]; then
        key ctrl+s 0.2; title
        key F12 0.2; title
        sleep 1
        key F12 0.2
    fi
    key space 8
    key F12 0.5
    kill -TERM "$pid"
    ( sleep 10; kill -KILL "$pid" ) >/dev/null 2>&1 &
    watchdog=$!
    wait "$pid"
    echo $? >"$dir/exit.txt"
    kill "$watchdog" 2>/dev/null
    exit 0
fi

program=${1:?usage: window_keys.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY}
replay=${2:?usage: window_keys.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY}
for tool in xvfb-run xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "window keys test: $tool is missing (Debian packages xvfb, xauth, xdotool)" >&2
        exit 1
    fi
done
for file in "$program" "$replay"; do
    if [ ! -x "$file" ]; then
        echo "window keys test: $file is not an executable" >&2
        exit 1
    fi
done
# The windows run in directories of their own.
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }
program=$(absolute "$program")
replay=$(absolute "$replay")
self=$(absolute "$0")
work=$(mktemp -d "${TMPDIR:-/tmp}/resonanz-keys.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT INT TERM
mkdir "$work/keys" "$work/plain" "$work/replay"
failures=0
fail() {
    echo "window keys test: $*" >&2
    failures=$((failures + 1))
}

# What the replay tool writes at the first sweep's prompt.
{
    printf 'adapter ega-vga\nidle\nkey v\nidle\nkey c\n'
    for _ in 1 2 3 4 5 6 7 8 9; do printf 'idle\nkey Enter\n'; done
    printf 'idle\nkey Space\nidle\nkey Space\nidle\n'
    printf 'snapshot first.png\ndata first.csv\n'
} >"$work/replay/first.replay"
(cd "$work/replay" && "$replay" first.replay) || fail "the replay tool failed on its script"

xvfb-run -a -s "-screen 0 1024x768x24" "$self" --session "$work/keys" keys "$program" &
with_keys=$!
xvfb-run -a -s "-screen 0 1024x768x24" "$self" --session "$work/plain" plain "$program" &
without_keys=$!
wait "$with_keys"
wait "$without_keys"

for run in keys plain; do
    d=$work/$run
    if [ -f "$d/failure.txt" ]; then
        echo "window keys test: $run: $(cat "$d/failure.txt")" >&2
        exit 1
    fi
    [ "$(cat "$d/exit.txt" 2>/dev/null)" = 0 ] ||
        fail "$run: the program did not end with exit code 0 on SIGTERM: $(cat "$d/stderr.txt")"
done

k=$work/keys
p=$work/plain
for file in messdaten-001.csv messdaten-002.csv bildschirm-001.png bildschirm-002.png \
            bildschirm-003.png; do
    [ -s "$k/$file" ] || fail "Ctrl+S / F12 did not write $file"
done
[ -e "$k/messdaten-003.csv" ] && fail "more data files than Ctrl+S presses"
[ -s "$p/bildschirm-001.png" ] || fail "F12 in the window without the other keys wrote nothing"

# Rows of the sweep table: the lines after its header up to the blank line.
sweep_rows() {
    awk -v RS='\r\n' 'found && $0 == "" { exit } found { n++ } /^t \(s\);/ { found = 1 }
                      END { print n + 0 }' "$1"
}
if [ -s "$k/messdaten-001.csv" ]; then
    rows=$(sweep_rows "$k/messdaten-001.csv")
    if [ "$rows" -le 0 ] || [ "$rows" -ge 624 ]; then
        fail "Ctrl+S during the first sweep wrote $rows rows, not the part of the sweep drawn so far"
    fi
fi
cmp -s "$k/messdaten-002.csv" "$work/replay/first.csv" ||
    fail "Ctrl+S at the first prompt wrote other data than the replay tool's data command"
cmp -s "$k/bildschirm-001.png" "$work/replay/first.png" ||
    fail "F12 at the first prompt gave another picture than the replay tool's snapshot"
cmp -s "$k/bildschirm-001.png" "$k/bildschirm-002.png" ||
    fail "the screen changed while the window waited at the prompt: a key reached the program"
cmp -s "$k/bildschirm-003.png" "$p/bildschirm-001.png" ||
    fail "the second sweep ended on another screen than without Ctrl+S and F12"
cmp -s "$k/bildschirm-001.png" "$k/bildschirm-003.png" &&
    fail "the second prompt shows the same screen as the first: the sweep did not go on"

grep -q "Messdaten gespeichert: .*messdaten-001.csv" "$k/titles.txt" ||
    fail "no notice of messdaten-001.csv in the window title: $(cat "$k/titles.txt" 2>&1)"
grep -q "Bildschirm gespeichert: .*bildschirm-001.png" "$k/titles.txt" ||
    fail "no notice of bildschirm-001.png in the window title: $(cat "$k/titles.txt" 2>&1)"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "window keys test: Ctrl+S and F12 wrote their files, the program went on unchanged"
