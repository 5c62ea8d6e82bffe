#!/bin/sh
# Fails when a layer library defines a mutable variable that outlives a
# call: an object at namespace scope or a function's static, in a writable
# data section: .bss (zero or built at start-up: every std::string, vector
# or struct with a constructor), .data (numbers with a start value), .tbss,
# .tdata, their per-symbol parts, and .data.rel and .data.rel.local, where
# a variable holding pointers goes in a position-independent build. The
# section decides, not nm's letter: nm marks .data.rel.ro with the same
# letter as .data, but the loader makes it read-only once the pointers are
# relocated, so a const table of texts is not a variable. (GCC 12 puts a
# constexpr std::array whose type it deduces into .data.rel.local all the
# same: tables name their element type.) The exception-handling cells
# DW.ref.* that the compiler adds are no variables of the program.
#
#   check_mutable_globals.sh [--below LIB...] --check LIB... [--allow FILE]
#
# --below: libraries of the layers underneath; an inline variable of their
# headers (emitted as a unique symbol into every file that uses it) is
# theirs, not the checked library's. --allow: a file of symbol names
# (demangled, one a line, '#' comments) that are allowed.
# Prints each finding as "LIB: SYMBOL (SECTION)".
set -u
below=""
check=""
allow=""
mode=""
while [ $# -gt 0 ]; do
    case "$1" in
        --below) mode=below ;;
        --check) mode=check ;;
        --allow) shift; allow="$1" ;;
        *) if [ "$mode" = below ]; then below="$below $1"; else check="$check $1"; fi ;;
    esac
    shift
done
[ -n "$check" ] || { echo "usage: $0 [--below LIB...] --check LIB... [--allow FILE]" >&2; exit 2; }
command -v objdump >/dev/null && command -v c++filt >/dev/null ||
    { echo "objdump and c++filt (binutils) are needed" >&2; exit 2; }

tmp=$(mktemp -d) || exit 2
trap 'rm -rf "$tmp"' EXIT

# name<TAB>section of every writable data object a library defines.
objects() {
    objdump -t "$1" | awk '
        $0 ~ / O / {
            section = ""; name = $NF
            for (i = 1; i <= NF; ++i) if ($i == "O") { section = $(i + 1); break }
            if (section ~ /^\.(bss|data|tbss|tdata)(\.|$)/ && section !~ /^\.data\.rel\.ro/ &&
                name !~ /^DW\.ref\./)
                print name "\t" section
        }' |
        # The address sanitizer's own marks beside each global are no
        # variables of the program.
        grep -v '^_*\(odr_asan\|asan_\)' | sort -u
}

: >"$tmp/below"
for lib in $below; do objects "$lib" | cut -f1 >>"$tmp/below"; done
sort -u -o "$tmp/below" "$tmp/below"
: >"$tmp/allowed"
if [ -n "$allow" ]; then grep -v '^[[:space:]]*\(#\|$\)' "$allow" | sort -u >"$tmp/allowed"; fi

found=0
for lib in $check; do
    objects "$lib" | while IFS='	' read -r name section; do
        grep -qxF "$name" "$tmp/below" && continue
        plain=$(echo "$name" | c++filt)
        grep -qxF "$plain" "$tmp/allowed" && continue
        echo "$(basename "$lib"): $plain ($section)"
    done >>"$tmp/findings"
done
if [ -s "$tmp/findings" ]; then
    sort -u "$tmp/findings"
    echo "$(sort -u "$tmp/findings" | wc -l) mutable variable(s) at namespace scope or static in a function"
    exit 1
fi
listed=$(wc -l <"$tmp/allowed")
echo "no mutable variable at namespace scope beyond the $listed allowed, in:$check"
