#!/bin/sh
# The Debian package as a distribution would build it and a school's admin
# installs it:
#  - `make package` in a fresh clone builds it with dpkg-buildpackage;
#  - the plain dpkg-buildpackage in a second clone, in another folder, at
#    another time of day (another time zone), without the tests, builds the
#    source package and the same binary packages byte for byte;
#  - lintian --pedantic finds no error and no warning in source or binary;
#  - every file is in its place, the fields are right, the programs hardened;
#  - apt-get installs it, the installed package's own tests pass
#    (autopkgtest, null runner: on this machine), apt-get remove leaves
#    nothing behind.
# Installing needs root (or sudo without a password); the package must not
# be installed beforehand.
#
#   package_test.sh        (JOBS sets the parallel build jobs)
set -u

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
jobs=${JOBS:-$(nproc)}
failures=0
fail() {
    echo "package test: $*" >&2
    failures=$((failures + 1))
}
for tool in git dpkg-buildpackage dh lintian autopkgtest apt-get; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "package test: $tool is missing (tools/install-deps.sh --package installs it)" >&2
        exit 1
    fi
done
if [ "$(id -u)" -eq 0 ]; then
    as_root=
elif sudo -n true 2>/dev/null; then
    as_root="sudo -n"
else
    echo "package test: installing the package needs root or sudo without a password" >&2
    exit 1
fi
if dpkg-query -W -f='${Status}' resonanz 2>/dev/null | grep -q 'installed'; then
    echo "package test: resonanz is installed on this machine; the test installs and removes it" >&2
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/resonanz-package.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT INT TERM
version=$(sed -n '1s/^resonanz (\([^)]*\)).*/\1/p' "$root/debian/changelog")
arch=$(dpkg --print-architecture)

# The commit as it stands, changes to known files included (untracked files
# are not part of a clone).
commit=$(git -C "$root" stash create 2>/dev/null)
[ -n "$commit" ] || commit=$(git -C "$root" rev-parse HEAD)
clone() {
    git clone -q --shared --no-checkout "$root" "$1" && git -C "$1" checkout -q "$commit"
}

# ---------------------------------------------------------------- two builds

first=$work/a/resonanz
second=$work/a-second-folder-with-a-longer-name/resonanz-$version
clone "$first" && clone "$second" || { echo "package test: cannot clone $root" >&2; exit 1; }
if ! make -C "$first" package JOBS="$jobs" >"$work/first.log" 2>&1; then
    tail -n 60 "$work/first.log" >&2
    echo "package test: make package failed (log above)" >&2
    exit 1
fi
if ! (cd "$second" && TZ=Pacific/Kiritimati DEB_BUILD_OPTIONS="nocheck parallel=$jobs" \
      dpkg-buildpackage -us -uc) >"$work/second.log" 2>&1; then
    tail -n 60 "$work/second.log" >&2
    echo "package test: dpkg-buildpackage -us -uc failed (log above)" >&2
    exit 1
fi
grep -q 'dpkg-buildpackage -us -uc -b' "$work/first.log" ||
    fail "make package did not build with dpkg-buildpackage -us -uc -b"
deb=$first/build/resonanz_${version}_${arch}.deb
[ -s "$deb" ] || { ls -l "$first/build" >&2; echo "package test: make package made no $(basename "$deb")" >&2; exit 1; }
for package in resonanz resonanz-dbgsym; do
    name=${package}_${version}_${arch}.deb
    if ! cmp -s "$first/build/$name" "$(dirname "$second")/$name"; then
        fail "the two builds give different $name"
        dpkg-deb -c "$first/build/$name" >"$work/first.list" 2>&1
        dpkg-deb -c "$(dirname "$second")/$name" >"$work/second.list" 2>&1
        diff "$work/first.list" "$work/second.list" >&2
    fi
done

# ---------------------------------------------------------------- lintian

changes=$(dirname "$second")/resonanz_${version}_${arch}.changes
grep -q "resonanz_$version.dsc" "$changes" || fail "the second build made no source package"
lintian --pedantic -I "$changes" >"$work/lintian" 2>&1
if grep -Eq '^(E|W):' "$work/lintian"; then
    fail "lintian reports errors or warnings: $(grep -E '^(E|W):' "$work/lintian")"
fi
grep -E '^(I|P):' "$work/lintian" | sed 's/^/package test: lintian says: /'

# ---------------------------------------------------------------- files

dpkg-deb -c "$deb" | awk '{ print substr($1, 1, 1), $6 }' | sed 's| \./| /|' >"$work/listing"
icons=/usr/share/icons/hicolor
for entry in \
    "- /usr/bin/resonanz" \
    "- /usr/bin/resonanz-replay" \
    "- /usr/share/applications/resonanz.desktop" \
    "- /usr/share/metainfo/example.resonanz.resonanz.metainfo.xml" \
    "- $icons/16x16/apps/resonanz.png" \
    "- $icons/32x32/apps/resonanz.png" \
    "- $icons/48x48/apps/resonanz.png" \
    "- $icons/64x64/apps/resonanz.png" \
    "- $icons/128x128/apps/resonanz.png" \
    "- $icons/256x256/apps/resonanz.png" \
    "- $icons/scalable/apps/resonanz.svg" \
    "- /usr/share/man/man1/resonanz.1.gz" \
    "l /usr/share/man/man1/resonanz-replay.1.gz" \
    "- /usr/share/man/de/man1/resonanz.1.gz" \
    "l /usr/share/man/de/man1/resonanz-replay.1.gz" \
    "- /usr/share/doc/resonanz/copyright" \
    "- /usr/share/doc/resonanz/changelog.gz"; do
    grep -qxF -- "$entry" "$work/listing" || fail "the package lacks $entry"
done
# Nothing else but the folders that hold these.
others=$(grep -v '^d ' "$work/listing" | grep -cvE ' /usr/(bin/resonanz(-replay)?|share/(applications/resonanz\.desktop|metainfo/example\.resonanz\.resonanz\.metainfo\.xml|icons/hicolor/((16|32|48|64|128|256)x[0-9]+/apps/resonanz\.png|scalable/apps/resonanz\.svg)|man/(de/)?man1/resonanz(-replay)?\.1\.gz|doc/resonanz/(copyright|changelog\.gz)))$')
[ "$others" -eq 0 ] || fail "the package holds files nobody asked for: $(cat "$work/listing")"
# Every date is the changelog's.
epoch=$(date -d "$(sed -n 's/^ -- .*  //p' "$root/debian/changelog" | head -n 1)" +%s)
dates=$(dpkg-deb --fsys-tarfile "$deb" | tar -t -v --full-time -f - | awk '{ print $4 " " $5 }' | sort -u)
[ "$dates" = "$(date -u -d "@$epoch" '+%Y-%m-%d %H:%M:%S')" ] || fail "the files' dates are not the changelog's: $dates"

# ---------------------------------------------------------------- fields

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = resonanz ] || fail "the package is called $(field Package)"
case $(field Section) in science | education) ;; *) fail "section $(field Section)" ;; esac
depends=$(field Depends)
for library in libc6 libsdl2-2.0-0 libpng16-16; do
    printf '%s\n' "$depends" | grep -q "$library" || fail "Depends lacks $library: $depends"
done
field Description | grep -q '^ Deutsch: ' || fail "the description has no German line"
field Description | tr -d '\n' | grep -q 'German.*or English' ||
    fail "the description does not say that the screens are German or English"

# ---------------------------------------------------------------- contents

dpkg-deb -x "$deb" "$work/root"
copyright=$work/root/usr/share/doc/resonanz/copyright
head -n 1 "$copyright" | grep -qxF 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format"
# The licence paragraph, unfolded, is the LICENSE file's permission text.
awk 'p; /^License: Expat$/ && ++n == 2 { p = 1 }' "$copyright" | sed 's/^ //; s/^\.$//' >"$work/licence"
sed -n '5,$p' "$root/LICENSE" | cmp -s - "$work/licence" ||
    fail "the copyright file does not hold the licence's text"
for page in man/man1/resonanz.1.gz man/de/man1/resonanz.1.gz; do
    text=$(zcat "$work/root/usr/share/$page")
    for word in 'Ctrl+S' 'F12' 'messdaten\\-001.csv' 'bildschirm\\-001.png'; do
        printf '%s\n' "$text" | grep -q -- "$word" || fail "$page does not name $word"
    done
done
# Hardened: immediate binding, read-only relocations, fortified functions,
# the stack protector; no compiler notes and no build folder inside.
for program in resonanz resonanz-replay; do
    binary=$work/root/usr/bin/$program
    readelf -d "$binary" | grep -q 'FLAGS.*BIND_NOW' || fail "$program is not linked with -z now"
    readelf -lW "$binary" | grep -q 'GNU_RELRO' || fail "$program has no RELRO segment"
    readelf -SW "$binary" | grep -q '\.comment' && fail "$program keeps a .comment section"
    nm -D "$binary" | grep -q '__stack_chk_fail' || fail "$program is not built with the stack protector"
    nm -D "$binary" | grep -q '_chk@' || fail "$program uses no fortified functions"
    grep -qF "$work" "$binary" && fail "$program holds the build folder's name"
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

# ---------------------------------------------------------------- installed

export DEBIAN_FRONTEND=noninteractive
if $as_root apt-get install -y --no-install-recommends "$deb" >"$work/install.log" 2>&1; then
    dpkg-query -L resonanz >"$work/installed" 2>/dev/null
    grep -qx /usr/bin/resonanz "$work/installed" || fail "apt-get did not install /usr/bin/resonanz"
    # The installed package's own tests, on this machine.
    if ! $as_root autopkgtest "$deb" "$first" -- null >"$work/autopkgtest.log" 2>&1; then
        tail -n 40 "$work/autopkgtest.log" >&2
        fail "autopkgtest failed (log above)"
    fi
    grep -E '^(lesson|window) +[A-Z]+' "$work/autopkgtest.log" | sort -u | sed 's/^/package test: autopkgtest: /'
    $as_root apt-get remove -y resonanz >"$work/remove.log" 2>&1 || fail "apt-get remove failed"
    status=$(dpkg-query -W -f='${db:Status-Abbrev}' resonanz 2>/dev/null)
    case $status in '' | 'un '*) ;; *) fail "after apt-get remove the package's state is '$status'" ;; esac
    # Every file is gone, and the package's own folder.
    while IFS= read -r path; do
        [ -d "$path" ] && [ ! -L "$path" ] && continue
        if [ -e "$path" ] || [ -L "$path" ]; then fail "apt-get remove left $path"; fi
    done <"$work/installed"
    [ ! -e /usr/share/doc/resonanz ] || fail "apt-get remove left /usr/share/doc/resonanz"
else
    cat "$work/install.log" >&2
    fail "apt-get install $(basename "$deb") failed"
fi

if [ "$failures" -ne 0 ]; then
    echo "package test: $failures problem(s)" >&2
    exit 1
fi
echo "package test: two builds, the same bytes; lintian without error or warning; installed, tested, removed without a trace"
