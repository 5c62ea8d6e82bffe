#!/bin/sh
# Builds the Debian package from a build folder, as `make package` does, and
# checks what a school's admin installs: every file in its place, the
# package's fields, lintian without errors, and the packaged replay tool
# writing a CSV of measured data.
#
#   package_test.sh BUILD-DIR [CPACK]
set -u

build=${1:?usage: package_test.sh BUILD-DIR [CPACK]}
cpack=${2:-cpack}
failures=0
fail() {
    echo "package test: $*" >&2
    failures=$((failures + 1))
}
for tool in dpkg-deb dpkg-shlibdeps lintian; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "package test: $tool is missing (Debian packages dpkg-dev, lintian)" >&2
        exit 1
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/resonanz-package.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT INT TERM

if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "package test: cpack failed" >&2
    exit 1
fi
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb=$work/out/resonanz_${version}_$(dpkg --print-architecture).deb
if [ ! -s "$deb" ]; then
    ls -l "$work/out" >&2
    echo "package test: no $(basename "$deb")" >&2
    exit 1
fi

# ---------------------------------------------------------------- files

dpkg-deb -c "$deb" | awk '{ print substr($1, 1, 1), $6 }' | sed 's| \./| /|' >"$work/listing"
for entry in \
    "- /usr/bin/resonanz" \
    "- /usr/bin/resonanz-replay" \
    "- /usr/share/applications/resonanz.desktop" \
    "- /usr/share/icons/hicolor/64x64/apps/resonanz.png" \
    "- /usr/share/icons/hicolor/128x128/apps/resonanz.png" \
    "- /usr/share/man/man1/resonanz.1.gz" \
    "l /usr/share/man/man1/resonanz-replay.1.gz" \
    "- /usr/share/man/de/man1/resonanz.1.gz" \
    "l /usr/share/man/de/man1/resonanz-replay.1.gz" \
    "- /usr/share/doc/resonanz/copyright" \
    "- /usr/share/doc/resonanz/changelog.gz"; do
    grep -qxF -- "$entry" "$work/listing" || fail "the package lacks $entry"
done
# Nothing else but the folders that hold these.
others=$(grep -v '^d ' "$work/listing" | grep -cvE ' /usr/(bin/resonanz(-replay)?|share/(applications/resonanz\.desktop|icons/hicolor/(64x64|128x128)/apps/resonanz\.png|man/(de/)?man1/resonanz(-replay)?\.1\.gz|doc/resonanz/(copyright|changelog\.gz)))$')
[ "$others" -eq 0 ] || fail "the package holds files nobody asked for: $(cat "$work/listing")"

# ---------------------------------------------------------------- fields

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = resonanz ] || fail "the package is called $(field Package)"
case $(field Section) in science | education) ;; *) fail "section $(field Section)" ;; esac
depends=$(field Depends)
for library in libc6 libsdl2-2.0-0 libpng16-16; do
    printf '%s\n' "$depends" | grep -q "$library" || fail "Depends lacks $library: $depends"
done
field Description | grep -q '^ Deutsch: ' || fail "the description has no German line"

# ---------------------------------------------------------------- lintian

lintian "$deb" >"$work/lintian" 2>&1
if grep -q '^E:' "$work/lintian"; then
    fail "lintian reports errors: $(grep '^E:' "$work/lintian")"
fi
grep '^W:' "$work/lintian" | sed 's/^/package test: lintian warning: /'

# ---------------------------------------------------------------- contents

dpkg-deb -x "$deb" "$work/root"
cmp -s "$work/root/usr/share/doc/resonanz/copyright" "$(dirname "$0")/../../LICENSE" ||
    fail "copyright is not the licence"
for page in man/man1/resonanz.1.gz man/de/man1/resonanz.1.gz; do
    text=$(zcat "$work/root/usr/share/$page")
    for word in 'Ctrl+S' 'F12' 'messdaten\\-001.csv' 'bildschirm\\-001.png'; do
        printf '%s\n' "$text" | grep -q -- "$word" || fail "$page does not name $word"
    done
done
# The packaged (stripped) replay tool runs the first sweep and writes its data.
printf 'adapter ega-vga\nidle\nkey v\nidle\nkey c\n' >"$work/run.replay"
for _ in 1 2 3 4 5 6 7 8 9; do printf 'idle\nkey Enter\n' >>"$work/run.replay"; done
printf 'idle\nkey Space\nidle\nkey Space\nidle\ndata run.csv\n' >>"$work/run.replay"
if (cd "$work" && "$work/root/usr/bin/resonanz-replay" run.replay); then
    head -c 3 "$work/run.csv" | od -An -tx1 | grep -q 'ef bb bf' ||
        fail "the packaged replay tool wrote no CSV with a byte order mark"
else
    fail "the packaged replay tool failed"
fi

if [ "$failures" -ne 0 ]; then
    echo "package test: $failures problem(s)" >&2
    exit 1
fi
echo "package test: $(basename "$deb") holds every file, lintian reports no error"
