#!/usr/bin/env bash
# Sets up a fresh machine, checks the formatting, builds and runs every test
# in a release tree, then again in an address + undefined-behaviour tree,
# runs the short fuzz runs, then builds the browser version and checks it
# against the release tree's game (web-test.sh). Each step prints its wall
# and CPU seconds ("test: ...").
# Each tree is configured with every option the tests rely on, because the
# run command shares build/release and turns the tests off there.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/timed.sh"
timed "test: setup" bash "$root/scripts/setup.sh"
bash "$root/scripts/format.sh" --check
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_FRAMEBUFFER_ACCELERATION=0
jobs="$(nproc)"

echo "== release build and tests"
timed "test: release build" bash "$root/scripts/build.sh" release -DCMAKE_BUILD_TYPE=Release \
  -DPLENKOR_WERROR=ON -DPLENKOR_TESTS=ON -DPLENKOR_BENCH=ON -DPLENKOR_SANITIZE=OFF \
  -DPLENKOR_FUZZ=OFF
timed "test: release tests" \
  ctest --test-dir "$root/build/release" --output-on-failure --no-tests=error -j "$jobs"
echo "== every shipped level can be won"
"$root/build/release/tools/level-check/level-check" "$root"/content/levels/*.tmj

# The sanitizer tree is built with clang: it compiles this configuration
# about four times faster than gcc, and the fuzz targets (clang only) are
# built in the same tree, so the fuzz runs need no tree of their own.
echo "== sanitizer build and tests"
clangxx="$(command -v clang++-14 || command -v clang++)"
sanitize="$root/build/sanitize"
if [[ -f $sanitize/CMakeCache.txt ]] &&
  ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$clangxx" "$sanitize/CMakeCache.txt"; then
  rm -rf "$sanitize" # a tree made with another compiler cannot switch
fi
timed "test: sanitizer build" bash "$root/scripts/build.sh" sanitize \
  -DCMAKE_CXX_COMPILER="$clangxx" -DPLENKOR_WERROR=ON -DPLENKOR_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLENKOR_TESTS=ON -DPLENKOR_BENCH=OFF -DPLENKOR_FUZZ=ON
timed "test: sanitizer tests" env ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$sanitize" --output-on-failure --no-tests=error -j "$jobs"

timed "test: fuzz runs" env PLENKOR_FUZZ_TREE="$sanitize" bash "$root/scripts/fuzz.sh"

echo "== browser build and tests"
timed "test: browser build and tests" env PLENKOR_NATIVE="$root/build/release/scenes/plenkor" \
  bash "$root/scripts/web-test.sh"
