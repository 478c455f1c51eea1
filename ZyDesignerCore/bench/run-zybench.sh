#!/bin/sh
# Builds zybench and runs it for 1,000, 10,000 and 100,000 classes. zybench
# itself measures every run in fresh processes and prints the median and the
# spread over RUNS runs (5 by default; fewer are quicker for 100,000).
# Usage: [RUNS=N] [JOBS=N] ZyDesignerCore/bench/run-zybench.sh [BUILD_FOLDER] [SIZES...]
# (a release build in BUILD_FOLDER, build-bench by default)
set -e
build=${1:-build-bench}
[ $# -gt 0 ] && shift
sizes=${*:-"1000 10000 100000"}
here=$(cd "$(dirname "$0")/../.." && pwd)
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target zybench -j"${JOBS:-$(nproc)}" >/dev/null
for n in $sizes; do
    "$build/bin/zybench" "$n" "${TMPDIR:-/tmp}" 1 "${RUNS:-5}"
done
