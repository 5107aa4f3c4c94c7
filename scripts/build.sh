#!/usr/bin/env bash
# Installs the missing packages, then configures and builds one CMake preset.
# usage: scripts/build.sh PRESET BUILD_FOLDER [TARGET]
set -euo pipefail
cd "$(dirname "$0")/.."
preset=$1 folder=$2 target=${3:-all}

mapfile -t packages < <(grep -vE '^(#|$)' packages.txt)

if grep -qx 'ID=debian' /etc/os-release 2>/dev/null; then
  missing=()
  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
  done
  if ((${#missing[@]})); then
    as_root=()
    if ((EUID != 0)); then
      if ! command -v sudo >/dev/null; then
        echo "Duskar needs these packages: ${missing[*]}"
        echo "Installing them takes root, and sudo is not installed. As root, run:"
        echo "  apt-get install --no-install-recommends ${missing[*]}"
        exit 1
      fi
      as_root=(sudo)
    fi
    echo "Installing the missing packages: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
elif [[ ! -f $folder/build.ninja ]]; then
  echo "This is not Debian, so nothing is installed for you. Duskar needs your system's equivalents of:"
  echo "  ${packages[*]}"
fi

# Under CI warnings are errors, also in a folder that was configured without it, which keeps its cached choice.
if [[ ${CI:-} == true ]]; then
  cmake --preset "$preset" -DDUSKAR_WERROR=ON
elif [[ ! -f $folder/build.ninja ]]; then
  cmake --preset "$preset"
fi
cmake --build "$folder" --target "$target"
