#!/bin/sh
# Installs a build into a fresh prefix and checks what a desktop gets from it:
# both programs, the menu entry, the icon at each size, the manual pages in
# English and German, and the installed program coming up in a real window
# (on a virtual X display) and ending cleanly on SIGTERM.
#
#   install_test.sh BUILD-DIR [CMAKE]
set -u

build=${1:?usage: install_test.sh BUILD-DIR [CMAKE]}
cmake=${2:-cmake}
here=$(cd "$(dirname "$0")" && pwd)
failures=0

fail() {
    echo "install test: $*" >&2
    failures=$((failures + 1))
}

prefix=$(mktemp -d "${TMPDIR:-/tmp}/resonanz-install.XXXXXX") || exit 1
trap 'rm -rf "$prefix"' EXIT INT TERM

if ! "$cmake" --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1; then
    cat "$prefix/install.log" >&2
    echo "install test: cmake --install failed" >&2
    exit 1
fi

# ---------------------------------------------------------------- files

for program in resonanz resonanz-replay; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing or not executable"
done
desktop=$prefix/share/applications/resonanz.desktop
man_en=$prefix/share/man/man1/resonanz.1.gz
man_de=$prefix/share/man/de/man1/resonanz.1.gz
copyright=$prefix/share/doc/resonanz/copyright
for file in "$desktop" "$man_en" "$man_de" "$copyright" "$prefix/share/doc/resonanz/changelog.gz"; do
    [ -s "$file" ] || fail "${file#"$prefix"/} is missing or empty"
done
# resonanz-replay(1) is the same page.
for dir in man/man1 man/de/man1; do
    [ "$(readlink "$prefix/share/$dir/resonanz-replay.1.gz")" = resonanz.1.gz ] ||
        fail "share/$dir/resonanz-replay.1.gz does not point at resonanz.1.gz"
done

# ---------------------------------------------------------------- desktop entry

if [ -s "$desktop" ]; then
    if command -v desktop-file-validate >/dev/null 2>&1; then
        # Hints are advice; errors and warnings make the entry unusable somewhere.
        report=$(desktop-file-validate "$desktop" 2>&1)
        if [ $? -ne 0 ] || printf '%s\n' "$report" | grep -Eq 'error:|warning:'; then
            fail "desktop-file-validate rejects the desktop entry: $report"
        fi
    fi
    [ "$(head -n 1 "$desktop")" = "[Desktop Entry]" ] || fail "the desktop entry does not start with [Desktop Entry]"
    for line in 'Type=Application' 'Name=Resonanz' 'Exec=resonanz' 'Icon=resonanz' \
                'Terminal=false' 'Categories=Education;Science;Physics;'; do
        grep -qxF "$line" "$desktop" || fail "the desktop entry lacks the line $line"
    done
    for key in 'Comment=' 'Comment\[en\]='; do
        grep -Eq "^${key}.+" "$desktop" || fail "the desktop entry has no ${key%=} text"
    done
    # What Exec and Icon name must be installed under those names.
    [ -x "$prefix/bin/$(sed -n 's/^Exec=//p' "$desktop")" ] || fail "Exec names no installed program"
fi

# ---------------------------------------------------------------- icons

# Width and height from a PNG's IHDR chunk, after checking the signature.
png_size() {
    signature=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
    [ "$signature" = "89504e470d0a1a0a" ] || return 1
    od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d", (($1*256+$2)*256+$3)*256+$4, (($5*256+$6)*256+$7)*256+$8 }'
}

for size in 64 128; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/resonanz.png
    if [ ! -s "$icon" ]; then
        fail "the ${size}x${size} icon is missing"
        continue
    fi
    got=$(png_size "$icon") || { fail "the ${size}x${size} icon is not a PNG file"; continue; }
    [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got pixels"
done

# ---------------------------------------------------------------- manual pages

# Renders a page and checks that it says what it must; roff warnings count.
check_page() {
    page=$prefix/page.roff
    name=${1#"$prefix"/}
    gzip -dc "$1" >"$page" || { fail "$name is no gzip file"; return; }
    shift
    if command -v groff >/dev/null 2>&1; then
        warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
        [ -z "$warnings" ] || fail "$name has roff warnings: $warnings"
        text=$(groff -man -Tutf8 "$page" 2>/dev/null)
    elif command -v man >/dev/null 2>&1; then
        text=$(MANWIDTH=80 man -l "$page" 2>/dev/null)
    else
        echo "install test: neither groff nor man is installed, manual pages not rendered"
        return
    fi
    # Formatting may insert overstrikes and hyphenation: compare plain words.
    plain=$(printf '%s\n' "$text" | sed 's/.\x08//g')
    for word in "$@"; do
        printf '%s\n' "$plain" | grep -qF -- "$word" || fail "$name does not show \"$word\""
    done
}
[ -s "$man_en" ] && check_page "$man_en" RESONANZ RESONANZ_PRINTER "hardcopy-001.png" \
    "resonanz-replay" "docs/replay.md" "KEYS AND MOUSE" "Ctrl+S" "F12" "messdaten-001.csv" \
    "bildschirm-001.png"
[ -s "$man_de" ] && check_page "$man_de" RESONANZ RESONANZ_PRINTER "hardcopy-001.png" \
    "resonanz-replay" "TASTEN UND MAUS" "Dämpfung" "Ctrl+S" "F12" "messdaten-001.csv" \
    "bildschirm-001.png"

# ---------------------------------------------------------------- installed programs run

# The installed replay tool draws the first screen of a run.
if [ -x "$prefix/bin/resonanz-replay" ]; then
    printf 'adapter ega-vga\nidle\nsnapshot %s\n' "$prefix/first.png" >"$prefix/first.replay"
    if ! (cd "$prefix" && "$prefix/bin/resonanz-replay" "$prefix/first.replay"); then
        fail "the installed resonanz-replay failed"
    else
        got=$(png_size "$prefix/first.png") || got="no PNG"
        [ "$got" = "640x480" ] || fail "the installed resonanz-replay wrote $got instead of a 640x480 snapshot"
    fi
fi

# The installed window program, exactly as the window smoke test runs the
# built one. The window system's libraries keep allocations until exit, so
# leak checks say nothing there.
if [ -x "$prefix/bin/resonanz" ]; then
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        sh "$here/../smoke/window_smoke.sh" "$prefix/bin/resonanz" || fail "the installed resonanz did not pass the window test"
fi

# The title follows the sweep: keys typed into the window choose VGA colour
# and take every start value, and the title must then name the graph kind
# and the exciter frequency.
title_check='
program=$1
unset RESONANZ_PRINTER
"$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --name "^Resonanz" 2>/dev/null | head -n 1)
status=1
if [ -n "$window" ]; then
    xdotool mousemove --window "$window" 100 100 click 1 windowfocus --sync "$window" 2>/dev/null
    xdotool key --delay 150 v c Return Return Return Return Return Return Return Return Return space space
    for i in $(seq 1 40); do
        title=$(xdotool getwindowname "$window" 2>/dev/null)
        case $title in "Resonanz - x-F-v-t - f err = 0.12 Hz") status=0; break ;; esac
        sleep 0.5
    done
    [ $status -eq 0 ] || echo "install test: the window title is \"$title\" during the sweep" >&2
fi
kill -TERM "$pid" 2>/dev/null
wait "$pid"
exit $status
'
if [ -x "$prefix/bin/resonanz" ]; then
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
        xvfb-run -a -s "-screen 0 1024x768x24" sh -c "$title_check" title-check "$prefix/bin/resonanz" ||
        fail "the installed resonanz did not show the sweep in its window title"
fi

if [ "$failures" -ne 0 ]; then
    echo "install test: $failures problem(s)" >&2
    exit 1
fi
echo "install test: everything installed, and the installed programs run"
