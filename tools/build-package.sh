#!/usr/bin/env bash
# Builds the Debian package from a copy of the source tree, so that neither
# the checkout nor its parent folder gets the build's files:
#
#   build-package.sh OUT-DIR [DPKG-BUILDPACKAGE-OPTIONS...]
#
# The copy is OUT-DIR/resonanz-VERSION (the files git knows, changed or not,
# and new ones it does not ignore; the whole tree outside a git checkout),
# and dpkg-buildpackage leaves the package, the .buildinfo and the .changes
# beside it in OUT-DIR. Without options it builds the binary package
# unsigned: dpkg-buildpackage -us -uc -b. JOBS sets the parallel build jobs.
set -euo pipefail

out=${1:?usage: build-package.sh OUT-DIR [DPKG-BUILDPACKAGE-OPTIONS...]}
shift
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(-us -uc -b)
root=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n '1s/^resonanz (\([^)]*\)).*/\1/p' "$root/debian/changelog")
[ -n "$version" ] || { echo "build-package: no version in debian/changelog" >&2; exit 1; }

mkdir -p "$out"
out=$(cd "$out" && pwd)
tree=$out/resonanz-$version
rm -rf "$tree"
mkdir "$tree"
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    (cd "$root" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' file; do
            # Deleted but not yet committed: not part of the tree any more.
            if [ -e "$file" ] || [ -L "$file" ]; then printf '%s\0' "$file"; fi
        done | tar -c --null -T - -f -) | tar -x -C "$tree" -f -
else
    (cd "$root" && tar -c --exclude='./build*' --exclude='./obj-*' --exclude="./${out#"$root"/}" \
        -f - .) | tar -x -C "$tree" -f -
fi

export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=${JOBS:-$(nproc)}"
status=0
echo "build-package: in $tree: dpkg-buildpackage ${options[*]}"
(cd "$tree" && dpkg-buildpackage "${options[@]}") || status=$?
rm -rf "$tree"
if [ $status -ne 0 ]; then
    echo "build-package: dpkg-buildpackage failed" >&2
    exit $status
fi
ls "$out"/resonanz_"$version"_*.deb
