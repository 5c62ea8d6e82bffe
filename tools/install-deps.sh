#!/usr/bin/env bash
# Installs the Debian packages a step needs, if any are missing: directly as
# root, with sudo otherwise.
#
#   install-deps.sh            what building and running need
#   install-deps.sh --test     also what the tests and benchmarks need
#   install-deps.sh --package  also what building the Debian package (whose
#                              build runs the tests) and testing the
#                              installed package need
#   install-deps.sh --bench    also what the window measurement uses
#   install-deps.sh --fuzz     also the compiler the fuzz targets need
#   install-deps.sh --web      also the browser build's compiler and the
#                              browser and Node.js its tests run in
set -euo pipefail

group=${1:-}
case "$group" in
  ""|--test|--package|--bench|--fuzz|--web) ;;
  *) echo "install-deps.sh: unknown group $group" >&2; exit 2 ;;
esac

# Building and running: the compiler, CMake, SDL, libpng and zlib, and the
# console fonts the glyph tables are made from.
packages=(make cmake g++ pkg-config libsdl2-dev console-setup-linux libpng-dev zlib1g-dev)
# The window speaks the description of the screen through speech-dispatcher's
# library.
packages+=(libspeechd-dev)

# The tests: the test and benchmark frameworks; the window tests' virtual X
# server, window manager and key sender; pictures compared and converted.
# The data file's test also opens it with Gnumeric's importer (ssconvert).
# The install test validates the menu and software centre entries, draws
# the scalable icon and renders the manual pages (groff); the package's
# checks want lintian.
test_packages=(libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick openbox gnumeric
               desktop-file-utils appstream librsvg2-bin groff-base lintian)
# The window's speech test listens to a speech-dispatcher of its own.
test_packages+=(speech-dispatcher)
case "$group" in
  --test|--package|--bench) packages+=("${test_packages[@]}") ;;
esac
# `make package` builds with dpkg-buildpackage and debhelper; its test also
# runs the installed package's own tests (autopkgtest).
if [ "$group" = "--package" ]; then
  packages+=(build-essential dpkg-dev debhelper autopkgtest)
fi
# The fuzzers need clang and its libFuzzer runtime; only `make fuzz` asks for them.
if [ "$group" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi
# The window measurement does its sums with bc (it grabs the screen with
# ImageMagick, one of the tests' tools).
if [ "$group" = "--bench" ]; then
  packages+=(bc)
fi

# The browser build: emscripten, whose JavaScript optimiser needs acorn, and
# binaryen's wasm-dis and Python for the build's look at the linked program;
# the browser tests: Chromium and Node.js with npm (left alone when a Node.js
# and npm are there already, from whichever source).
# A user who is not root needs Chromium's setuid sandbox where the kernel
# refuses unprivileged user namespaces (some distributions' defaults, chroots).
if [ "$group" = "--web" ]; then
  packages+=(emscripten node-acorn binaryen python3 chromium chromium-sandbox)
  # The browser tests run in Firefox ESR too, driven over WebDriver BiDi.
  packages+=(firefox-esr)
  command -v node >/dev/null 2>&1 || packages+=(nodejs)
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing Debian packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  run=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  run=(sudo)
elif command -v sudo >/dev/null 2>&1 && [ -t 0 ]; then
  run=(sudo)
else
  echo "These Debian packages are missing and cannot be installed without root rights." >&2
  echo "Please run:" >&2
  echo "  sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# Another apt or dpkg run (an unattended upgrade, a second make) holds the
# lock for a while: wait for it rather than fail.
lock=(-o DPkg::Lock::Timeout=600)
"${run[@]}" apt-get "${lock[@]}" update
"${run[@]}" apt-get "${lock[@]}" install -y --no-install-recommends "${missing[@]}"
