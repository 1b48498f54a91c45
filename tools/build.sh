#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configures (once, and again when the options differ
# from the last ones) and builds one build tree; with BUILD_TARGETS set, only those
# targets (and what they need).
set -euo pipefail
dir=$1; shift
top=$(cd "$(dirname "$0")/.." && pwd)
options="$top/$dir/.build-options"
if [ ! -f "$top/$dir/build.ninja" ] || [ "$(cat "$options" 2>/dev/null)" != "$*" ]; then
  cmake -S "$top" -B "$top/$dir" -G Ninja "$@"
  printf '%s' "$*" >"$options"
fi
# shellcheck disable=SC2086
cmake --build "$top/$dir" ${BUILD_TARGETS:+--target $BUILD_TARGETS}
