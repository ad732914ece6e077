#!/usr/bin/env bash
# web.sh [cmake options...]: builds the game for the browser and writes the
# site folder build/web/site/ (index.html, the script, the wasm and the
# preloaded content) from the tree build/web/game/, which also links the same
# objects into build/web/game/node/plenkor.js, the headless game for Node that
# web-test.sh compares with the native build (give it --content).
#
# The libraries are built from Debian's source packages once per set of
# versions and kept outside the clone, in ${XDG_CACHE_HOME:-~/.cache}/plenkor-web
# (or $PLENKOR_WEB_CACHE), so later runs and CI reuse them.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
here="$root/scripts"
jobs="${PLENKOR_WEB_JOBS:-$(nproc)}"

install_packages() {
  mapfile -t wanted < <(grep -v '^\s*#' "$here/web-packages.txt" | sed '/^\s*$/d')
  local missing=() pkg
  for pkg in "${wanted[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  if ((${#missing[@]})); then
    echo "web: installing ${missing[*]}"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends \
      "${missing[@]}" >/dev/null
  fi
}

# apt-get source needs the source indexes of the archive already configured.
enable_sources() {
  if [[ -n "$(apt-cache showsrc --only-source libsdl2 2>/dev/null)" ]]; then
    return
  fi
  local list=/etc/apt/sources.list.d/debian.sources
  [[ -f $list ]] || { echo "web: no $list to take the source archive from" >&2; exit 1; }
  sed 's/^Types: deb$/Types: deb-src/' "$list" | $sudo tee \
    /etc/apt/sources.list.d/plenkor-web-src.sources >/dev/null
  $sudo apt-get update -qq
}

# The cache key: the toolchain, every source version on offer and the recipe.
library_key() {
  {
    emcc --version | head -1
    for package in libsdl2 freetype harfbuzz libsdl2-ttf libsdl2-image libsdl2-mixer openssl; do
      apt-cache showsrc --only-source "$package" | awk '/^Version:/{print $2}' | sort -V
    done
    cat "$here/web-libs.sh" "$here"/web-checks/*.cmake
  } | sha256sum | cut -c1-16
}

sudo=""
if [[ $(id -u) -ne 0 ]]; then sudo="sudo"; fi
bash "$here/setup.sh"
install_packages
enable_sources
source "$here/web-env.sh"

libs="$webCache/libs-$(library_key)"
if [[ ! -f "$libs/.done" ]]; then
  echo "web: building the libraries into $libs"
  started=$SECONDS
  bash "$here/web-libs.sh" "$libs"
  touch "$libs/.done"
  echo "web: libraries built in $((SECONDS - started)) s"
fi

# nlohmann-json is headers only: the host's copy serves, but in a folder of its
# own, as the toolchain must not see the rest of the host's headers.
json="$root/build/web/json"
mkdir -p "$json/include" "$json/share/cmake"
cp -a /usr/include/nlohmann "$json/include/"
cp -a /usr/share/cmake/nlohmann_json "$json/share/cmake/"

source "$here/timed.sh"

# One tree for both: the page and the Node program share every object.
build_game() {
  emcmake cmake -S "$root" -B "$root/build/web/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DPLENKOR_WEB=ON -DPLENKOR_WEB_SITE_DIR="$root/build/web/site" \
    -DPLENKOR_TESTS=OFF -DPLENKOR_BENCH=OFF -DCMAKE_PREFIX_PATH="$libs;$json" \
    -DCMAKE_FIND_ROOT_PATH="$libs;$json" "$@" >/dev/null
  cmake --build "$root/build/web/game" -j "$jobs"
}

timed "web: game" build_game "$@"
echo "web: site in build/web/site/ (serve it with:" \
  "python3 -m http.server -d build/web/site 8000 --bind 127.0.0.1)"
