#!/usr/bin/env bash
# debian_package.sh BUILD_DIR VERSION: makes the Debian package of the build
# tree in a temporary folder and checks it (see check_deb.sh).
set -euo pipefail
build="$1"
version="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; exit 1; }
bash "$here/check_deb.sh" "$work"/plenkor_*.deb "$version"
