#!/bin/sh
# A short lesson run by a replay tool, the built one or the installed one:
# the screen it ends on and the data file it writes must be exactly the
# stored ones, expected.png (compared pixel by pixel) and expected.csv
# (byte by byte). What a lesson shows must not depend on how the program was
# built or packaged.
#
#   lesson_test.sh RESONANZ-REPLAY          compare
#   lesson_test.sh RESONANZ-REPLAY --update store the run's files as expected
set -u

replay=${1:?usage: lesson_test.sh RESONANZ-REPLAY [--update]}
here=$(cd "$(dirname "$0")" && pwd)
test_name="lesson test"
# shellcheck source=../smoke/window_lib.sh
. "$here/../smoke/window_lib.sh"
need_tools "imagemagick, diffutils" convert cmp

work_folder lesson
cp "$here/lesson.replay" "$work/"
if ! (cd "$work" && "$replay" lesson.replay); then
    echo "lesson test: $replay failed on the lesson" >&2
    exit 1
fi
if [ "${2:-}" = "--update" ]; then
    cp "$work/lesson.png" "$here/expected.png"
    cp "$work/lesson.csv" "$here/expected.csv"
    echo "lesson test: expected.png and expected.csv stored"
    exit 0
fi

pixels() { convert "$1" -format '%wx%h ' -write info:- -depth 8 rgb:- 2>/dev/null; }
pixels "$here/expected.png" >"$work/expected.rgb"
pixels "$work/lesson.png" >"$work/lesson.rgb"
if ! [ -s "$work/expected.rgb" ] || ! cmp -s "$work/expected.rgb" "$work/lesson.rgb"; then
    fail "the screen differs from expected.png"
    cp "$work/lesson.png" "${TMPDIR:-/tmp}/resonanz-lesson-failed.png" 2>/dev/null &&
        echo "lesson test: kept as ${TMPDIR:-/tmp}/resonanz-lesson-failed.png" >&2
fi
if ! cmp "$here/expected.csv" "$work/lesson.csv" >&2; then
    fail "the data file differs from expected.csv"
fi
finish "$replay shows the expected screen and writes the expected data"
