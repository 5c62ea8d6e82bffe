#!/bin/sh
# Installs a build into a fresh prefix and checks what a desktop gets from it:
# both programs, the menu entry, the software centres' entry, the icon at
# each size and as a scalable picture, the manual pages in English and German, and the installed program coming up in a real window
# (on a virtual X display) and ending cleanly on SIGTERM.
#
#   install_test.sh BUILD-DIR [CMAKE]
set -u

build=${1:?usage: install_test.sh BUILD-DIR [CMAKE]}
cmake=${2:-cmake}
here=$(cd "$(dirname "$0")" && pwd)
test_name="install test"
# shellcheck source=../smoke/window_lib.sh
. "$here/../smoke/window_lib.sh"
work_folder install
prefix=$work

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
        # Not even a hint (two main categories earned one).
        report=$(desktop-file-validate "$desktop" 2>&1)
        if [ $? -ne 0 ] || [ -n "$report" ]; then
            fail "desktop-file-validate finds fault with the desktop entry: $report"
        fi
    else
        fail "desktop-file-validate is missing (Debian package desktop-file-utils)"
    fi
    [ "$(head -n 1 "$desktop")" = "[Desktop Entry]" ] || fail "the desktop entry does not start with [Desktop Entry]"
    for line in 'Type=Application' 'Name=Resonanz' 'Exec=resonanz' 'Icon=resonanz' \
                'Terminal=false' 'Categories=Education;Physics;'; do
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

for size in 16 32 48 64 128 256; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/resonanz.png
    if [ ! -s "$icon" ]; then
        fail "the ${size}x${size} icon is missing"
        continue
    fi
    got=$(png_size "$icon") || { fail "the ${size}x${size} icon is not a PNG file"; continue; }
    [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got pixels"
done

# The scalable icon is lines and paths, no picture inside, and drawn at
# 256x256 it is the 256-pixel icon: rendering differences at the curve's
# edges are allowed, a wrong, shifted or missing curve is not.
svg=$prefix/share/icons/hicolor/scalable/apps/resonanz.svg
png256=$prefix/share/icons/hicolor/256x256/apps/resonanz.png
if [ ! -s "$svg" ]; then
    fail "the scalable icon is missing"
elif grep -q '<image' "$svg" || ! grep -q '<path ' "$svg"; then
    fail "the scalable icon is not made of paths"
elif ! command -v rsvg-convert >/dev/null 2>&1 || ! command -v compare >/dev/null 2>&1; then
    fail "rsvg-convert or compare is missing (Debian packages librsvg2-bin, imagemagick)"
elif ! rsvg-convert -w 256 -h 256 "$svg" -o "$prefix/svg.png"; then
    fail "the scalable icon does not render"
else
    # Root mean square difference, 0 (same) to 1.
    rmse=$(compare -metric RMSE "$prefix/svg.png" "$png256" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p')
    awk -v d="$rmse" 'BEGIN { exit !(d != "" && d < 0.03) }' ||
        fail "the scalable icon drawn at 256x256 differs from the 256x256 icon (RMSE $rmse)"
fi

# ---------------------------------------------------------------- software centres

metainfo=$prefix/share/metainfo/example.resonanz.resonanz.metainfo.xml
if [ ! -s "$metainfo" ]; then
    fail "share/metainfo/example.resonanz.resonanz.metainfo.xml is missing"
elif ! command -v appstreamcli >/dev/null 2>&1; then
    fail "appstreamcli is missing (Debian package appstream)"
else
    # The one hint allowed: the validator does not know the reserved
    # top-level domain "example" the id stands on.
    report=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1)
    status=$?
    others=$(printf '%s\n' "$report" | grep -E '^[EWIP]: ' | grep -v '^I: example.resonanz.resonanz:[0-9]*: cid-maybe-not-rdns ')
    if [ $status -ne 0 ] || [ -n "$others" ]; then
        fail "appstreamcli finds fault with the metainfo: $report"
    fi
    grep -qF '<p>The screens are German or English' "$metainfo" ||
        fail "the metainfo does not say that the screens are German or English"
    grep -qF '<p xml:lang="de">Die Bildschirme sind deutsch oder englisch' "$metainfo" ||
        fail "the metainfo's German description does not say deutsch oder englisch"
    grep -qF '<launchable type="desktop-id">resonanz.desktop</launchable>' "$metainfo" ||
        fail "the metainfo does not launch resonanz.desktop"
    changelog_version=$(sed -n '1s/^resonanz (\([^)]*\)).*/\1/p' "$here/../../debian/changelog")
    grep -q "<release version=\"$changelog_version\" date=\"[0-9-]*\"/>" "$metainfo" ||
        fail "the metainfo's release is not $changelog_version from debian/changelog"
    for shot in "$here/../../docs/screenshots"/vga-*.png "$here/../../docs/screenshots"/cga*.png; do
        grep -qF "/$(basename "$shot")</image>" "$metainfo" ||
            fail "the metainfo does not show the README's screenshot $(basename "$shot")"
    done
fi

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
    # Formatting may insert overstrikes, line breaks, justifying blanks and
    # hyphenation: compare plain words, one blank between them.
    plain=$(printf '%s\n' "$text" | sed 's/.\x08//g' | tr '\n' ' ' | tr -s ' ' | sed 's/‐ //g')
    for word in "$@"; do
        printf '%s\n' "$plain" | grep -qF -- "$word" || fail "$name does not show \"$word\""
    done
}
[ -s "$man_en" ] && check_page "$man_en" RESONANZ RESONANZ_PRINTER "hardcopy-001.png" \
    "resonanz-replay" "docs/replay.md" "KEYS AND MOUSE" "Ctrl+S" "F12" "messdaten-001.csv" \
    "bildschirm-001.png" "data-001.csv" "screen-001.png" "or English with --lang=en" \
    "DATA (Show" "GRAPH (the five" "Phase diagram, Resonance curve" "FREQUENCY" \
    '"Go on?"' "DATA → Coupling (DATEN → Kopplungsart)" "natural frequency" "start position"
[ -s "$man_de" ] && check_page "$man_de" RESONANZ RESONANZ_PRINTER "hardcopy-001.png" \
    "resonanz-replay" "TASTEN UND MAUS" "Dämpfung" "Ctrl+S" "F12" "messdaten-001.csv" \
    "bildschirm-001.png" "data-001.csv" "screen-001.png"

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
test_name="install test"
. "$2"
program=$1
unset RESONANZ_PRINTER
"$program" &
pid=$!
status=1
if find_window; then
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
        in_display 1024x768 sh -c "$title_check" title-check "$prefix/bin/resonanz" "$here/../smoke/window_lib.sh" ||
        fail "the installed resonanz did not show the sweep in its window title"
fi

if [ "$failures" -ne 0 ]; then
    echo "install test: $failures problem(s)" >&2
    exit 1
fi
echo "install test: everything installed, and the installed programs run"
