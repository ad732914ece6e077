#!/usr/bin/env bash
# build.sh <tree> [cmake options...]: configures and builds build/<tree>.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
tree="$1"; shift
jobs="$(nproc)"
cmake -S "$root" -B "$root/build/$tree" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$root/build/$tree" -j "$jobs"
