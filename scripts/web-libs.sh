#!/usr/bin/env bash
# web-libs.sh <prefix>: builds the libraries the game links, for the browser,
# from Debian's own source packages, and installs them static into <prefix>.
# Called by web.sh only when its cache has no finished prefix for the current
# versions; this file's contents are part of that cache key, so any change
# here rebuilds the libraries.
set -euo pipefail
prefix="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
jobs="${PLENKOR_WEB_JOBS:-$(nproc)}"
work="$prefix.work"
rm -rf "$work" "$prefix"
mkdir -p "$work" "$prefix"
cd "$work"

# apt-get source picks the newest version it knows; when that one's files are
# not in the archive (a security update whose source is not mirrored), the
# next older one is taken.
fetch() {
  local package="$1" version
  for version in $(apt-cache showsrc --only-source "$package" | awk '/^Version:/{print $2}' |
    sort -Vur); do
    if apt-get source -qq --download-only "$package=$version" >/dev/null 2>&1; then
      dpkg-source -x "$(ls "${package}"_*.dsc | head -1)" "src-$package" >/dev/null 2>&1
      rm -f "${package}"_*
      return 0
    fi
    rm -f "${package}"_*
  done
  echo "web-libs: no source for $package" >&2
  return 1
}

# Everything is found in the prefix only: the toolchain file forbids the host's
# libraries, so the prefix must be on the find root path.
configure() {
  local source="$1" build="$2"
  shift 2
  if command -v ccache >/dev/null; then
    set -- -DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@"
  fi
  emcmake cmake -S "$source" -B "$build" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" "$@" >"$build.log" 2>&1 ||
    { tail -40 "$build.log" >&2; return 1; }
}

# SDL's configure checks (about 160, each a compile and a link with the slow
# toolchain driver) take most of its build. Their results depend only on the
# toolchain and SDL's source, so they are kept in the repository for one pair
# of versions (web-checks/libsdl2.cmake, whose first line names the pair) and
# given to CMake as its initial cache when the pair is the same; any other
# pair runs every check and leaves a fresh file to keep beside the libraries.
checks_key() {
  echo "emscripten $(dpkg-query -W -f='${Version}' emscripten)" \
    "clang $(dpkg-query -W -f='${Version}' clang-14)" \
    "$1 $(dpkg-parsechangelog -l "src-$1/debian/changelog" -S Version)"
}

seeded_checks() {
  local name="$1" seed="$here/web-checks/$1.cmake"
  if [[ -f $seed && "$(head -1 "$seed")" == "# $(checks_key "$name")" ]]; then
    echo "-C$seed"
  fi
}

keep_checks() {
  local name="$1" kept="$prefix/share/plenkor-web-checks/$1.cmake"
  mkdir -p "$(dirname "$kept")"
  {
    echo "# $(checks_key "$name")"
    echo "# The results of $name's configure checks with this toolchain (see web-libs.sh)."
    sed -n '/INTERNAL cache entries/,$p' "build-$name/CMakeCache.txt" |
      grep -E '^(HAVE_[A-Za-z0-9_]*|LIBC_IS_GLIBC|STDC_HEADERS):INTERNAL=' |
      sed -E 's/^([^:]*):INTERNAL=(.*)$/set(\1 "\2" CACHE INTERNAL "")/'
  } >"$kept"
}

build_cmake() {
  local name="$1"
  shift
  if [[ $name == libsdl2 ]]; then
    local seed
    seed="$(seeded_checks "$name")"
    [[ -z $seed ]] || set -- "$seed" "$@"
  fi
  configure "src-$name" "build-$name" "$@"
  if [[ $name == libsdl2 ]]; then keep_checks "$name"; fi
  cmake --build "build-$name" -j "$jobs" >>"build-$name.log" 2>&1 ||
    { tail -40 "build-$name.log" >&2; return 1; }
  cmake --install "build-$name" >>"build-$name.log" 2>&1
  echo "web-libs: $name done"
}

source "$here/timed.sh"

# Runs its arguments in the background; join waits for all of them and fails
# when any did.
pids=()
start() { "$@" & pids+=($!); }
join() {
  local pid failed=0
  for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
  pids=()
  return "$failed"
}

build_openssl() {
  cd src-openssl
  # emconfigure sets CROSS_COMPILE, which the Makefile would put in front of
  # emcc; blank it.
  # The game only encrypts and decrypts its save with AES-256-CBC through EVP:
  # everything else (protocols, other algorithms, legacy and deprecated
  # interfaces; "bulk" is OpenSSL's own set of optional parts) is left out.
  emconfigure ./Configure linux-generic32 no-asm no-threads no-shared no-dso no-sock \
    no-engine no-async no-tests no-ui-console no-bulk no-legacy no-deprecated no-ssl no-tls \
    no-dtls no-scrypt no-mdc2 no-gost no-sm2 no-rfc3779 no-srp no-ocsp no-cms no-cmp no-ts \
    no-ct no-module --prefix="$prefix" --libdir=lib >../build-openssl.log 2>&1
  sed -i 's/^CROSS_COMPILE=.*/CROSS_COMPILE=/' Makefile
  emmake make -j "$jobs" build_generated libcrypto.a >>../build-openssl.log 2>&1 ||
    { tail -40 ../build-openssl.log >&2; return 1; }
  mkdir -p "$prefix/lib" "$prefix/include"
  cp libcrypto.a "$prefix/lib/"
  cp -r include/openssl "$prefix/include/"
  echo "web-libs: openssl done"
}

for package in libsdl2 freetype harfbuzz libsdl2-ttf libsdl2-image libsdl2-mixer openssl; do
  start timed "web-libs: fetch $package" fetch "$package"
done
join

# SDL's configure checks take minutes: the others build meanwhile.
# SDL: only the subsystems the game uses (video, render, events, audio,
# timers, threads for its thread-local state).
start timed "web-libs: libsdl2" build_cmake libsdl2 -DSDL_STATIC=ON -DSDL_SHARED=OFF -DSDL_TEST=OFF \
  -DSDL_PTHREADS=OFF -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF \
  -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_FILESYSTEM=OFF
start timed "web-libs: openssl" build_openssl
timed "web-libs: freetype" build_cmake freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_HARFBUZZ=ON
timed "web-libs: harfbuzz" build_cmake harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
  -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF
join

start timed "web-libs: libsdl2-ttf" build_cmake libsdl2-ttf -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF
start timed "web-libs: libsdl2-image" build_cmake libsdl2-image -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_PNG=ON \
  -DSDL2IMAGE_SVG=ON
start timed "web-libs: libsdl2-mixer" build_cmake libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
join
# PNGs are read by stb and written by the bundled miniz, yet the installed
# configuration still asks for libpng.
sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED/if(FALSE AND SDL2IMAGE_PNG/' \
  "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"

cd /
rm -rf "$work"
