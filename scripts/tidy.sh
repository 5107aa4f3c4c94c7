#!/usr/bin/env bash
# Runs clang-tidy, as .clang-tidy sets it up, over every C++ source or over the given ones. Fails on any finding.
# usage: scripts/tidy.sh [-j JOBS] [FILE...]
# clang-tidy cannot read g++'s precompiled headers, so it reads the commands of a build folder of its own without them.
set -euo pipefail
jobs=4
if [[ ${1:-} == -j ]]; then
  jobs=$2
  shift 2
fi
given=()
for file in "$@"; do given+=("$(realpath "$file")"); done
cd "$(dirname "$0")/.."
folder=build-tidy
# Configured every time, which takes a moment, so that the commands cover sources added since. Without -Werror,
# which would make clang's own warnings of g++'s options errors.
cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DDUSKAR_WERROR=OFF \
  >/dev/null

if ((${#given[@]})); then
  files=("${given[@]}")
else
  mapfile -t files < <(git ls-files '*.cpp' | sed "s|^|$PWD/|")
fi
# run-clang-tidy takes patterns; these match the given files exactly.
escape='s/[].*^$+?(){}|[]/\\&/g'
patterns=()
for file in "${files[@]}"; do
  patterns+=("^$(sed "$escape" <<<"$file")\$")
done
report=$(mktemp)
trap 'rm -f "$report"' EXIT
run-clang-tidy -p "$folder" -j "$jobs" -quiet "${patterns[@]}" 2>&1 | sed 's/\x1b\[[0-9;]*m//g' | grep -v -e '^clang-tidy-[0-9]* ' -e ' warnings\? generated\.$' \
  -e '^Suppressed ' -e '^Use -header-filter' | tee "$report" || true
# A file that clang cannot read at all is reported as a bare error.
! grep -q -E -e '(^|: )(warning|error): ' -e '^Error while processing ' "$report"
