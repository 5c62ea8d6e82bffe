#!/bin/sh
# The window without seeing it, on a virtual X display:
#   - with --describe=stdout it prints, up to the first sweep's " Weiter ?",
#     exactly the lines the replay tool's describe command writes after the
#     same keys, and then the notice of the file Ctrl+S saves;
#   - with --speech=on the same lines reach speech-dispatcher (a private one,
#     whose output module writes what it is told to say into a file), in the
#     language of the screens;
#   - with --sound=on the window plays sound (SDL's disk audio driver writes
#     what it plays into a file): not silence;
#   - with --speech=on and no speech-dispatcher to be had, the program says so
#     on stderr and runs on to its first sweep.
#
#   window_describe.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY
set -u

test_name="window describe test"
# shellcheck source=window_lib.sh
. "$(dirname "$0")/window_lib.sh"

if [ "${1:-}" = "--session" ]; then
    # One window: --session DIR PROGRAM SETTING..., in its own display.
    dir=$2 program=$3
    shift 3
    cd "$dir" || exit 1
    RESONANZ_PRINTER=$dir
    export RESONANZ_PRINTER
    "$program" "$@" >"$dir/stdout.txt" 2>"$dir/stderr.txt" &
    pid=$!
    session_window
    to_first_sweep 6
    key ctrl+s 1
    # The voice may still be speaking what came before; a window that ends
    # takes its messages not yet spoken with it. Wait until it falls silent.
    if [ -n "${SPOKEN_FILE:-}" ]; then
        quiet=0 size=-1
        while [ "$quiet" -lt 10 ]; do
            now=$( (wc -c <"$SPOKEN_FILE") 2>/dev/null || echo 0)
            if [ "$now" = "$size" ]; then quiet=$((quiet + 1)); else quiet=0 size=$now; fi
            sleep 0.2
        done
    fi
    end_session
fi

program=${1:?usage: window_describe.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY}
replay=${2:?usage: window_describe.sh PATH-TO-RESONANZ PATH-TO-RESONANZ-REPLAY}
need_tools "xvfb, xauth, xdotool" Xvfb xdotool
need_executables "$program" "$replay"
program=$(absolute "$program")
replay=$(absolute "$replay")
self=$(absolute "$0")
work_folder describe
mkdir "$work/said" "$work/nospeech" "$work/replay" "$work/speechd" "$work/speechd/modules"

{
    first_sweep_replay
    printf 'describe first.txt\n'
} >"$work/replay/first.replay"
(cd "$work/replay" && "$replay" first.replay) || fail "the replay tool failed on its script"

# A speech-dispatcher of this test alone: its output module writes the
# language and the text of every message into spoken.txt, one a line, and
# plays nothing.
spoken=$work/speechd/spoken.txt
cat >"$work/speechd/speechd.conf" <<EOF
AddModule "capture" "sd_generic" "capture.conf"
DefaultModule capture
AudioOutputMethod "alsa"
AudioALSADevice "null"
EOF
cat >"$work/speechd/modules/capture.conf" <<EOF
GenericExecuteSynth "printf '%s|%s\\\\n' '\$LANGUAGE' '\$DATA' >> $spoken"
GenericCmdDependency "printf"
GenericDelimiters ""
GenericMaxChunkLength 100000
GenericLanguage "de" "de" "utf-8"
GenericLanguage "en" "en" "utf-8"
AddVoice "de" "MALE1" "de"
AddVoice "en" "MALE1" "en"
EOF
speechd_pid=
if command -v speech-dispatcher >/dev/null 2>&1; then
    # Its own pid file: a speech-dispatcher of the user's, or of a run of
    # this test that is still going away, must not make it refuse to start.
    speech-dispatcher -s -t 0 -C "$work/speechd" -S "$work/speechd/socket" \
        -P "$work/speechd/pid" -L "$work/speechd" >"$work/speechd/out.txt" 2>&1 &
    speechd_pid=$!
    for _ in $(seq 50); do [ -S "$work/speechd/socket" ] && break; sleep 0.1; done
    [ -S "$work/speechd/socket" ] || fail "the test's speech-dispatcher did not start: $(cat "$work/speechd/out.txt")"
else
    fail "speech-dispatcher is missing (Debian package speech-dispatcher)"
fi

SPOKEN_FILE=$spoken SPEECHD_ADDRESS="unix_socket:$work/speechd/socket" SDL_AUDIODRIVER=disk \
    SDL_DISKAUDIOFILE="$work/said/audio.raw" \
    in_display 1024x768 "$self" --session "$work/said" "$program" --describe=stdout \
    --speech=on --sound=on &
said=$!
# No speech-dispatcher to be had: none running at that address, and none to
# start.
SPEECHD_ADDRESS="unix_socket:$work/nospeech/none" SPEECHD_CMD=/nonexistent/speech-dispatcher \
    in_display 1024x768 "$self" --session "$work/nospeech" "$program" --describe=stdout \
    --speech=on &
nospeech=$!
wait "$said"
wait "$nospeech"
if [ -n "$speechd_pid" ]; then
    kill "$speechd_pid" 2>/dev/null
    wait "$speechd_pid" 2>/dev/null
fi
for run in said nospeech; do
    session_ended "$work/$run" "$run"
done

s=$work/said
lines=$(wc -l <"$work/replay/first.txt")
[ "$lines" -gt 20 ] || fail "the replay tool said only $lines lines up to the first prompt"
head -n "$lines" "$s/stdout.txt" | cmp -s - "$work/replay/first.txt" ||
    fail "the window said other lines than the replay tool: $(diff "$work/replay/first.txt" "$s/stdout.txt" | head -20)"
sed -n "$((lines + 1))p" "$s/stdout.txt" | grep -q "^Messdaten gespeichert: .*messdaten-001.csv$" ||
    fail "no line for the file Ctrl+S saved after the prompt: $(tail -n 3 "$s/stdout.txt")"

# Every line said reached the voice, in German. The voice says a line
# sentence by sentence: a piece that begins with a blank goes on the line
# before.
awk '{ text = substr($0, 4) }
     NR > 1 && text ~ /^ / { line = line text; next }
     NR > 1 { print line }
     { line = $0 }
     END { if (NR) print line }' "$spoken" >"$work/speechd/lines.txt" 2>/dev/null
while IFS= read -r line; do
    case $line in *"'"*) continue ;; esac  # the module's shell quoting cannot carry a quote
    grep -qxF "de|$line" "$work/speechd/lines.txt" || fail "not spoken: \"$line\""
done <"$work/replay/first.txt"

# The window played sound: SDL's disk driver wrote it, and it is not silence.
if [ -s "$s/audio.raw" ]; then
    od -An -v -tx1 "$s/audio.raw" | tr -s ' ' '\n' | grep -qv '^\(00\|\)$' ||
        fail "the window's sound is all silence"
else
    fail "the window played no sound with --sound=on"
fi

n=$work/nospeech
grep -q "no speech: speech-dispatcher cannot be reached" "$n/stderr.txt" ||
    fail "no clear message without speech-dispatcher: $(cat "$n/stderr.txt")"
head -n "$lines" "$n/stdout.txt" | cmp -s - "$work/replay/first.txt" ||
    fail "without speech-dispatcher the program did not run on to its first sweep: $(tail -n 3 "$n/stdout.txt")"

finish "the window said, spoke and played the lesson's start"
