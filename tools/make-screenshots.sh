#!/bin/sh
# Draws the README's screenshots with the replay tool: every script in
# packaging/screenshots/ writes its PNG snapshot into docs/screenshots/.
# The snapshots are indexed PNGs, one pixel per screen pixel, so they stay
# small enough to keep in the repository.
#
#   tools/make-screenshots.sh [BUILD-DIR]
#
# Without a build directory the replay tool is built in build-screenshots/.
set -eu

source_dir=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ge 1 ]; then
    build=$(cd "$1" && pwd)
else
    build=$source_dir/build-screenshots
    cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRESONANZ_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target resonanz-replay -j "$(nproc 2>/dev/null || echo 2)" >/dev/null
replay=$build/resonanz-replay

out=$source_dir/docs/screenshots
mkdir -p "$out"
status=0
for script in "$source_dir"/packaging/screenshots/*.replay; do
    name=$(basename "$script" .replay)
    if (cd "$out" && "$replay" "$script") && [ -s "$out/$name.png" ]; then
        echo "$name.png"
    else
        echo "make-screenshots: $script did not produce $name.png" >&2
        status=1
    fi
done
exit $status
