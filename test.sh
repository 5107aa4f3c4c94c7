#!/usr/bin/env bash
# Builds everything and runs the tests. With --sanitize, under AddressSanitizer and UBSan.
# Further options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
preset=default folder=build
if [[ ${1:-} == --sanitize ]]; then
  preset=sanitize folder=build-sanitize
  shift
fi
scripts/build.sh "$preset" "$folder"
exec ctest --preset "$preset" --parallel "$(nproc)" "$@"
