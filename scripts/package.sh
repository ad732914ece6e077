#!/usr/bin/env bash
# package.sh: builds the release game in build/package and makes its Debian
# package there (build/package/plenkor_<version>_<arch>.deb), then checks the
# package unpacked as on a machine that never built the game.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$root/scripts/setup.sh"
tree="$root/build/package"
cmake -S "$root" -B "$tree" -DCMAKE_BUILD_TYPE=Release -DPLENKOR_TESTS=OFF -DPLENKOR_BENCH=OFF \
  -DPLENKOR_SANITIZE=OFF -DPLENKOR_FUZZ=OFF -DPLENKOR_WERROR=OFF >/dev/null
cmake --build "$tree" -j "$(nproc)" --target plenkor
rm -f "$tree"/plenkor_*.deb
(cd "$tree" && cpack --config CPackConfig.cmake -B "$tree" >/dev/null)
deb="$(ls "$tree"/plenkor_*.deb)"
version="$(dpkg-deb -f "$deb" Version)"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_FRAMEBUFFER_ACCELERATION=0
bash "$root/tests/delivery/check_deb.sh" "$deb" "$version"
echo "package: $deb ($(du -h "$deb" | cut -f1))"
