#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configures (once) and builds one build tree; with
# BUILD_TARGETS set, only those targets (and what they need).
set -euo pipefail
dir=$1; shift
top=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$top/$dir/build.ninja" ]; then
  cmake -S "$top" -B "$top/$dir" -G Ninja "$@"
fi
# shellcheck disable=SC2086
cmake --build "$top/$dir" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
