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

test_name="window keys test"
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"

if [ "${1:-}" = "--session" ]; then
    # One window: --session DIR keys|plain PROGRAM, inside its own display.
    dir=$2 mode=$3 program=$4
    cd "$dir" || exit 1
    RESONANZ_PRINTER=$dir
    export RESONANZ_PRINTER
    "$program" >"$dir/stderr.txt" 2>&1 &
    pid=$!
    session_window
    to_first_sweep 2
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
    end_session
fi

program=${1:?usage: window_keys.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY}
replay=${2:?usage: window_keys.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY}
need_tools "xvfb, xauth, xdotool" Xvfb xdotool
need_executables "$program" "$replay"
# The windows run in folders of their own.
program=$(absolute "$program")
replay=$(absolute "$replay")
self=$(absolute "$0")
work_folder keys
mkdir "$work/keys" "$work/plain" "$work/replay"

# What the replay tool writes at the first sweep's prompt.
{
    first_sweep_replay
    printf 'snapshot first.png\ndata first.csv\n'
} >"$work/replay/first.replay"
(cd "$work/replay" && "$replay" first.replay) || fail "the replay tool failed on its script"

in_display 1024x768 "$self" --session "$work/keys" keys "$program" &
with_keys=$!
in_display 1024x768 "$self" --session "$work/plain" plain "$program" &
without_keys=$!
wait "$with_keys"
wait "$without_keys"
for run in keys plain; do
    session_ended "$work/$run" "$run"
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

finish "Ctrl+S and F12 wrote their files, the program went on unchanged"
