#!/bin/sh
# make-screenshot.sh [BUILD_FOLDER]: builds zyscreenshot and makes the README's
# picture of the main window, docs/screenshot.png, from the shop model in this
# folder. Run it from anywhere; BUILD_FOLDER defaults to build/ in the
# repository and is configured first when it does not exist yet.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build"
fi
cmake --build "$build" --target zyscreenshot -j"$(nproc)"
mkdir -p "$root/docs"
"$build/bin/zyscreenshot" "$root/docs/screenshot.png"
