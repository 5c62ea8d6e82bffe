# What the tests of the real window on a virtual X display share; sourced,
# not run:
#
#   test_name="window keys test"
#   . "$(dirname "$0")/window_lib.sh"
#
# test_name starts every message. The program under test runs as $pid, its
# window is $window; a session runs in the folder $dir.

# shellcheck disable=SC2154 # test_name, pid, dir: set by the script that sources this
failures=0

# Counts a problem and says what it is; the test goes on.
fail() {
    echo "$test_name: $*" >&2
    failures=$((failures + 1))
}

# Ends the test unless every TOOL is there: need_tools PACKAGES TOOL...
# (PACKAGES: the Debian packages that bring them, for the message).
need_tools() {
    _packages=$1
    shift
    for _tool in "$@"; do
        if ! command -v "$_tool" >/dev/null 2>&1; then
            echo "$test_name: $_tool is missing (Debian packages $_packages)" >&2
            exit 1
        fi
    done
}

# Ends the test unless every FILE is an executable.
need_executables() {
    for _file in "$@"; do
        if [ ! -x "$_file" ]; then
            echo "$test_name: $_file is not an executable" >&2
            exit 1
        fi
    done
}

# The path of FILE from the root, for sessions that run in folders of their own.
absolute() { echo "$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"; }

# A fresh folder $work, removed when the test ends: work_folder NAME.
work_folder() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/resonanz-$1.XXXXXX") || exit 1
    trap 'rm -rf "$work"' EXIT INT TERM
}

# Runs COMMAND... on a virtual X display of SIZE (1024x768): in_display SIZE COMMAND...
# The server picks a free display number itself and writes it down
# (-displayfd), so tests that start their displays at the same moment never
# pick the same number, as two `xvfb-run -a` may.
in_display() {
    _size=$1
    shift
    _number=$(mktemp "${TMPDIR:-/tmp}/resonanz-display.XXXXXX") || return 1
    Xvfb -displayfd 3 -screen 0 "${_size}x24" -nolisten tcp 3>"$_number" 2>/dev/null &
    _server=$!
    _tenths=0
    while [ ! -s "$_number" ]; do
        if ! kill -0 "$_server" 2>/dev/null || [ "$_tenths" -ge 200 ]; then
            echo "$test_name: the virtual X server did not start" >&2
            kill "$_server" 2>/dev/null
            rm -f "$_number"
            return 1
        fi
        sleep 0.1
        _tenths=$((_tenths + 1))
    done
    _status=0
    env DISPLAY=":$(head -n 1 "$_number")" "$@" || _status=$?
    kill "$_server" 2>/dev/null
    wait "$_server" 2>/dev/null
    rm -f "$_number"
    return "$_status"
}

# Waits up to 20 s for the window of the program $pid and sets $window; when
# none comes, the program is killed and the answer is false.
find_window() {
    window=$(timeout 20 xdotool search --sync --name "^Resonanz" 2>/dev/null | head -n 1)
    [ -n "$window" ] && return 0
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 1
}

# Inside the display: PROGRAM started as a desktop starts it (no printer
# file named), its window found and given a second to draw; without a window
# the test ends: start_in_display PROGRAM [ARGUMENT...]
start_in_display() {
    unset RESONANZ_PRINTER
    "$@" &
    pid=$!
    if ! find_window; then
        echo "$test_name: no window titled Resonanz appeared within 20 s" >&2
        exit 1
    fi
    sleep 1
}

# In a session: the window, ready for keys. Keys go to the window under the
# pointer; the pointer stays in the middle of the plot, away from the menu
# bar. Without a window the session ends with the reason in failure.txt.
session_window() {
    if ! find_window; then
        echo "no window titled Resonanz within 20 s" >"$dir/failure.txt"
        exit 1
    fi
    xdotool mousemove --window "$window" 320 300
    xdotool windowfocus --sync "$window" 2>/dev/null
}

# One key as xdotool names it, then a pause (0.3 s unless given): key KEY [SECONDS]
key() { xdotool key "$1"; sleep "${2:-0.3}"; }

# The window's title at this moment, added to titles.txt.
title() { xdotool getwindowname "$window" >>"$dir/titles.txt" 2>&1; }

# From the start to the first sweep, the default values: the display choice
# (VGA colour), the title screen, the eight start values, the entry screen's
# prompt and the information window. The sweep starts with the last key and
# takes 4 s; the pause after it is SECONDS: to_first_sweep SECONDS
to_first_sweep() {
    key v; key c; key Return 0.5
    for _ in 1 2 3 4 5 6 7 8; do key Return 0.15; done
    key space 0.5
    key space "$1"
}

# The same keys as a replay script's lines, up to the idle at the first
# sweep's " Weiter ?".
first_sweep_replay() {
    printf 'adapter ega-vga\nidle\nkey v\nidle\nkey c\n'
    for _ in 1 2 3 4 5 6 7 8 9; do printf 'idle\nkey Enter\n'; done
    printf 'idle\nkey Space\nidle\nkey Space\nidle\n'
}

# SIGTERM to the program, as a desktop sends it at log-out (or the signal
# named: end_program INT), and its exit code in $code; after 10 s it is
# killed (a program that ignores the signal fails).
end_program() {
    kill -"${1:-TERM}" "$pid"
    ( sleep 10; kill -KILL "$pid" ) >/dev/null 2>&1 &
    _watchdog=$!
    wait "$pid"
    code=$?
    kill "$_watchdog" 2>/dev/null
    return 0
}

# SIGTERM (or the signal named) must end the program with exit code 0, or
# the test ends: end_cleanly [SIGNAL]
end_cleanly() {
    end_program "${1:-TERM}"
    if [ "$code" -ne 0 ]; then
        echo "$test_name: after SIG${1:-TERM} the program ended with exit code $code, not 0" >&2
        exit 1
    fi
}

# The end of a session: the program's exit code goes to exit.txt.
end_session() {
    end_program
    echo "$code" >"$dir/exit.txt"
    exit 0
}

# After the session in DIR: a window that never came ends the test, another
# exit code than 0 counts as a problem: session_ended DIR [NAME-OF-THE-RUN]
session_ended() {
    _run=${2:+$2: }
    if [ -f "$1/failure.txt" ]; then
        echo "$test_name: $_run$(cat "$1/failure.txt")" >&2
        exit 1
    fi
    [ "$(cat "$1/exit.txt" 2>/dev/null)" = 0 ] ||
        fail "${_run}the program did not end with exit code 0 on SIGTERM: $(cat "$1/stderr.txt")"
}

# The end of the test: its exit code from the problems counted.
finish() {
    [ "$failures" -eq 0 ] || exit 1
    echo "$test_name: $*"
    exit 0
}
