#!/usr/bin/env bash
# The Makefile's recipes on a machine that has none of the optional packages
# yet. Stand-in dpkg, dpkg-query, apt-get, sudo and id report a package as
# installed only after the recipe's install step has installed it, and
# stand-in emcmake, cmake and ctest write down the environment they were
# started with instead of building; the stand-in apt-get writes down how it
# was called. A recipe that asks about an installed package
# when make reads the Makefile (a $(shell ...) expanded before the install
# line has run) sees nothing there and fails here, as it would on the first
# run on a fresh machine.
#
#   recipes_test.sh SOURCE-DIR
set -u
source_dir=${1:?usage: recipes_test.sh SOURCE-DIR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Statically: no variable of the Makefile asks the package system or the PATH
# through $(shell ...); such a value is taken before any install step.
if grep -nE '\$\(shell[^)]*(dpkg|apt|command -v|which )' "$source_dir/Makefile"; then
    fail "the Makefile asks the package system in a \$(shell ...), before any install step"
fi

make_stand_ins() {   # BIN STATE UID
    local bin=$1 state=$2 uid=$3
    mkdir -p "$bin"
    : > "$state/installed"
    cat > "$bin/dpkg-query" <<STUB
#!/bin/sh
# dpkg-query -W -f='\${Status}' PACKAGE
for last; do :; done
grep -qx "\$last" "$state/installed" && printf 'install ok installed'
exit 0
STUB
    cat > "$bin/dpkg" <<STUB
#!/bin/sh
# dpkg -L node-acorn lists its files only once it is installed
if [ "\$1" = "-L" ] && grep -qx "\$2" "$state/installed"; then
    echo "/usr/share/nodejs/\$2"
    echo "/usr/share/nodejs/acorn/package.json"
    exit 0
fi
exit 1
STUB
    cat > "$bin/apt-get" <<STUB
#!/bin/sh
[ "\$(id -u)" = 0 ] || { echo "apt-get: not root" >&2; exit 100; }
echo "\$*" >> "$state/apt"
install=0
for arg; do
    case "\$arg" in
        update) exit 0 ;;
        install) install=1 ;;
        -*|*=*) ;;
        *) [ \$install = 1 ] && echo "\$arg" >> "$state/installed" ;;
    esac
done
exit 0
STUB
    cat > "$bin/id" <<STUB
#!/bin/sh
if [ -n "\${STAND_IN_ROOT:-}" ]; then echo 0; else echo $uid; fi
STUB
    cat > "$bin/sudo" <<STUB
#!/bin/sh
[ "\$1" = -n ] && shift
STAND_IN_ROOT=1 exec "\$@"
STUB
    for tool in emcmake cmake ctest; do
        cat > "$bin/$tool" <<STUB
#!/bin/sh
echo "$tool NODE_PATH=\${NODE_PATH:-} :: \$*" >> "$state/calls"
exit 0
STUB
    done
    chmod +x "$bin"/*
}

# The web recipe, as root and as a user with sudo.
for who in root sudo; do
    uid=0; [ "$who" = sudo ] && uid=1000
    bin=$work/$who/bin state=$work/$who
    make_stand_ins "$bin" "$state" "$uid"
    if ! PATH="$bin:$PATH" make --no-print-directory -C "$source_dir" web \
            WEB_BUILD="$work/$who/build-web" JOBS=1 > "$state/log" 2>&1; then
        fail "$who: make web failed:"; cat "$state/log" >&2
        continue
    fi
    grep -qx node-acorn "$state/installed" || fail "$who: make web did not install node-acorn"
    for tool in emcmake cmake; do
        line=$(grep "^$tool " "$state/calls" | head -1)
        case "$line" in
            "$tool NODE_PATH=/usr/share/nodejs"*) ;;
            "") fail "$who: make web never ran $tool" ;;
            *) fail "$who: $tool ran without the acorn installed before it: $line" ;;
        esac
    done
done

# Building and running install what they need and nothing of the tests'
# tools; the normal test run installs those too and insists on the tests.
# Every apt-get waits for the package system's lock.
bin=$work/split/bin state=$work/split
make_stand_ins "$bin" "$state" 0
mkdir -p "$work/split/build"
if ! PATH="$bin:$PATH" make --no-print-directory -C "$source_dir" build \
        BUILD="$work/split/build" JOBS=1 > "$state/log" 2>&1; then
    fail "make build failed:"; cat "$state/log" >&2
else
    for p in g++ cmake libsdl2-dev libpng-dev zlib1g-dev console-setup-linux; do
        grep -qx "$p" "$state/installed" || fail "make build did not install $p"
    done
    for p in libgtest-dev libbenchmark-dev xvfb openbox gnumeric lintian; do
        grep -qx "$p" "$state/installed" && fail "make build installed $p, which only the tests need"
    done
    grep -q -- "-DBUILD_TESTING=ON" "$state/calls" && fail "make build insisted on the tests"
    : > "$state/calls"
    if ! PATH="$bin:$PATH" make --no-print-directory -C "$source_dir" test-normal \
            BUILD="$work/split/build" JOBS=1 > "$state/log" 2>&1; then
        fail "make test-normal failed:"; cat "$state/log" >&2
    else
        for p in libgtest-dev libbenchmark-dev xvfb openbox gnumeric lintian; do
            grep -qx "$p" "$state/installed" || fail "make test-normal did not install $p"
        done
        grep -q "^cmake .*-DBUILD_TESTING=ON" "$state/calls" ||
            fail "make test-normal configured without insisting on the tests"
        grep -q "^ctest " "$state/calls" || fail "make test-normal never ran ctest"
    fi
fi
for who in root sudo split; do
    [ -f "$work/$who/apt" ] || { fail "$who: no apt-get call at all"; continue; }
    while IFS= read -r call; do
        case " $call " in
            *" -o DPkg::Lock::Timeout=600 "*) ;;
            *) fail "$who: apt-get $call does not wait for the lock" ;;
        esac
    done < "$work/$who/apt"
done

if [ "$failures" -ne 0 ]; then
    echo "$failures failure(s)" >&2
    exit 1
fi
echo "make recipes: the web recipe finds what its install step installed (root and sudo);" \
     "building installs only what building needs, the tests the rest; apt waits for its lock"
