#!/usr/bin/env bash
# Sets up a fresh machine, checks the formatting, builds and runs every test
# in a release tree, then again in an address + undefined-behaviour tree,
# runs the short fuzz runs, then builds the browser version and checks it
# against the release tree's game (web-test.sh).
# Each tree is configured with every option the tests rely on, because the
# run command shares build/release and turns the tests off there.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/format.sh" --check
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_FRAMEBUFFER_ACCELERATION=0
jobs="$(nproc)"

echo "== release build and tests"
bash "$root/scripts/build.sh" release -DCMAKE_BUILD_TYPE=Release -DPLENKOR_WERROR=ON \
  -DPLENKOR_TESTS=ON -DPLENKOR_BENCH=ON -DPLENKOR_SANITIZE=OFF -DPLENKOR_FUZZ=OFF
ctest --test-dir "$root/build/release" --output-on-failure --no-tests=error -j "$jobs"
echo "== every shipped level can be won"
"$root/build/release/tools/level-check/level-check" "$root"/content/levels/*.tmj

echo "== sanitizer build and tests"
bash "$root/scripts/build.sh" sanitize -DPLENKOR_WERROR=ON -DPLENKOR_SANITIZE=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLENKOR_TESTS=ON -DPLENKOR_BENCH=OFF -DPLENKOR_FUZZ=OFF
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build/sanitize" --output-on-failure --no-tests=error -j "$jobs"

if [[ -x "$root/scripts/fuzz.sh" ]]; then bash "$root/scripts/fuzz.sh"; fi

echo "== browser build and tests"
PLENKOR_NATIVE="$root/build/release/scenes/plenkor" bash "$root/scripts/web-test.sh"
