#!/usr/bin/env bash
# Builds the game if need be and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$0")
"$root/scripts/build.sh" default build duskar
exec "$root/build/duskar" "$@"
