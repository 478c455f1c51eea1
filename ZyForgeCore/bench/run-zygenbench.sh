#!/bin/sh
# Builds zygenbench in release form and runs it for 1,000 and 10,000 classes.
# Usage: ZyForgeCore/bench/run-zygenbench.sh [BUILD_FOLDER [FOLDER [SIZES...]]]
# (build-bench by default; the code is written below FOLDER, /tmp by default)
set -e
build=${1:-build-bench}
folder=${2:-${TMPDIR:-/tmp}}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] && shift
sizes=${*:-"1000 10000"}
here=$(cd "$(dirname "$0")/../.." && pwd)
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target zygenbench -j3 >/dev/null
for n in $sizes; do
    "$build/bin/zygenbench" "$n" "$folder" 5
done
