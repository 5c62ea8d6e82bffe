#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need, if
# any are missing: directly as root, with sudo otherwise. With --package also
# what building the Debian package and testing the installed package need,
# with --fuzz also the compiler the fuzz targets need, with --bench the tools the window
# measurement uses, with --web the browser build's compiler and the
# browser and Node.js its tests run in.
set -euo pipefail

packages=(make cmake g++ pkg-config libsdl2-dev console-setup-linux libpng-dev zlib1g-dev
          libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick openbox dpkg-dev file lintian)
# The data file's test also opens it with Gnumeric's importer (ssconvert).
packages+=(gnumeric)
# The install test validates the menu and software centre entries, draws the
# scalable icon and compares pictures.
packages+=(desktop-file-utils appstream librsvg2-bin imagemagick)
# `make package` builds with dpkg-buildpackage and debhelper; its test also
# runs the installed package's own tests (autopkgtest).
if [ "${1:-}" = "--package" ]; then
  packages+=(build-essential debhelper autopkgtest groff-base)
fi
# The fuzzers need clang and its libFuzzer runtime; only `make fuzz` asks for them.
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi
# The window measurement grabs the screen and does its sums with these.
if [ "${1:-}" = "--bench" ]; then
  packages+=(imagemagick bc)
fi

# The browser build: emscripten, whose JavaScript optimiser needs acorn, and
# binaryen's wasm-dis and Python for the build's look at the linked program;
# the browser tests: Chromium and Node.js with npm (left alone when a Node.js
# and npm are there already, from whichever source).
# A user who is not root needs Chromium's setuid sandbox where the kernel
# refuses unprivileged user namespaces (some distributions' defaults, chroots).
if [ "${1:-}" = "--web" ]; then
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
"${run[@]}" apt-get update
"${run[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
