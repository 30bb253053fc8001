#!/usr/bin/env bash
# Installs whichever of the project's Debian packages are missing. Arguments name further packages.
set -euo pipefail

packages=(
  g++ cmake ninja-build ccache mold pkg-config clang-format
  protobuf-compiler libprotobuf-dev libfmt-dev libspdlog-dev libutfcpp-dev libpugixml-dev libasio-dev
  libcli11-dev nlohmann-json3-dev libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth "$@"
)

if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
  echo "This is not a Debian system. The build needs your system's equivalents of: ${packages[*]}" >&2
  exit 0
fi

missing=()
for package in "${packages[@]}"; do
  [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
done
((${#missing[@]})) || exit 0

echo "Installing ${missing[*]}" >&2
as_root=()
((EUID == 0)) || as_root=(sudo)
"${as_root[@]}" apt-get update -qq >&2
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
