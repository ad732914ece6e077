#!/usr/bin/env bash
# Sets up a fresh machine, checks the formatting, builds and runs every test
# in a release tree, then again in an address + undefined-behaviour tree.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/format.sh" --check
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_FRAMEBUFFER_ACCELERATION=0
jobs="$(nproc)"

echo "== release build and tests"
bash "$root/scripts/build.sh" release -DPLENKOR_WERROR=ON
ctest --test-dir "$root/build/release" --output-on-failure -j "$jobs"
echo "== every shipped level can be won"
"$root/build/release/tools/level-check/level-check" "$root"/content/levels/*.tmj

echo "== sanitizer build and tests"
bash "$root/scripts/build.sh" sanitize -DPLENKOR_WERROR=ON -DPLENKOR_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLENKOR_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build/sanitize" --output-on-failure -j "$jobs"

if [[ -x "$root/scripts/fuzz.sh" ]]; then bash "$root/scripts/fuzz.sh"; fi
