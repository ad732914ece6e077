#!/usr/bin/env bash
# check_deb.sh PACKAGE.deb VERSION: checks the package's declared
# dependencies and size, then unpacks it as on a machine that never built the
# game (dpkg -x, no LD_LIBRARY_PATH, nothing of the build tree) and checks the
# unpacked tree like an installed one.
set -euo pipefail
deb="$1"
version="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
fail() { echo "FAIL: $*" >&2; exit 1; }
limit=$((15 * 1024 * 1024))

size="$(stat -c %s "$deb")"
((size < limit)) || fail "the package has $size bytes, more than $limit"
[[ "$(dpkg-deb -f "$deb" Version)" == "$version" ]] || fail "the package's version is not $version"
depends="$(dpkg-deb -f "$deb" Depends)"
# The package names alone, one space around each: " libc6 libsdl2-2.0-0 ... ".
names=" $(tr ',|' '\n\n' <<<"$depends" | awk '{print $1}' | tr '\n' ' ')"
for needed in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 \
  libssl3 libstdc++6 libc6 fonts-dejavu-core fonts-wqy-microhei; do
  [[ "$names" == *" $needed "* ]] || fail "Depends lacks $needed: $depends"
done

root="$(mktemp -d)"
trap 'rm -rf "$root"' EXIT
dpkg -x "$deb" "$root"
game="$root/usr/bin/plenkor"
if readelf -d "$game" | grep -qE "RPATH|RUNPATH"; then
  fail "the packaged game looks for libraries in a fixed folder"
fi
# Opened while the game starts, so that binding them does not hold back the
# first frame: the package declares them instead of the executable.
if linked="$(readelf -d "$game" | grep -E "NEEDED.*lib(SDL2_image|SDL2_ttf|SDL2_mixer)")"; then
  fail "the game links what it should open while it starts: $linked"
fi
if env -u LD_LIBRARY_PATH ldd "$game" | grep -q "not found"; then
  fail "libraries missing: $(env -u LD_LIBRARY_PATH ldd "$game" | grep "not found")"
fi
bash "$here/check_tree.sh" "$root/usr" "$version"
echo "package $(basename "$deb"): $size bytes; Depends: $depends"
