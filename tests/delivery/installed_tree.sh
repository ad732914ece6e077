#!/usr/bin/env bash
# installed_tree.sh BUILD_DIR VERSION: installs the build into a temporary
# prefix, moves the tree elsewhere, and starts the game from there: it must
# answer --version, draw a frame from its own content, and carry a desktop
# entry, icons, metadata and a manual that their validators accept.
set -euo pipefail
build="$1"
version="$2"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
bash "$here/check_tree.sh" "$work/moved" "$version"
