# Sourced by web.sh and web-test.sh: where the browser build keeps its cache,
# and the toolchain's environment.
webCache="${PLENKOR_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/plenkor-web}"
# Debian's toolchain cache is read-only and frozen; a writable copy lets it
# build its own system libraries once. The text "0" would count as frozen.
export EM_CACHE="$webCache/emcache-$(emcc --version | head -1 | awk '{print $NF == "()" ? $(NF-1) : $NF}')"
export EM_FROZEN_CACHE=
# Each call of the toolchain would check its whole installation again: a few
# tenths of a second, paid by every compile and every configure check.
export EMCC_SKIP_SANITY_CHECK=1
# The toolchain's JavaScript tools need Debian's acorn and friends.
export NODE_PATH=/usr/share/nodejs
if [[ ! -d "$EM_CACHE" ]]; then
  mkdir -p "$(dirname "$EM_CACHE")"
  cp -r /usr/share/emscripten/cache "$EM_CACHE.tmp"
  chmod -R u+w "$EM_CACHE.tmp"
  mv "$EM_CACHE.tmp" "$EM_CACHE"
fi
