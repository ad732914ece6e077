#!/usr/bin/env bash
# check_tree.sh PREFIX VERSION: checks an installed game under PREFIX (bin/,
# share/) the way a player's machine would use it.
set -euo pipefail
prefix="$1"
version="$2"
id=org.plenkor.Plenkor
game="$prefix/bin/plenkor"
fail() { echo "FAIL: $*" >&2; exit 1; }

for file in bin/plenkor share/plenkor/fonts.json share/applications/$id.desktop \
  share/metainfo/$id.metainfo.xml share/man/man6/plenkor.6 \
  share/icons/hicolor/scalable/apps/$id.svg; do
  [[ -e "$prefix/$file" ]] || fail "$file is not installed"
done
for size in 16 24 32 48 64 128 256; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png"
  [[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" == 89504e470d0a1a0a ]] ||
    fail "no PNG icon of $size pixels"
done
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the AppStream metadata does not validate"
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "the desktop entry is invalid"
manual_warnings="$(man --warnings -l "$prefix/share/man/man6/plenkor.6" 2>&1 >/dev/null)"
[[ -z "$manual_warnings" ]] || fail "the manual has warnings: $manual_warnings"

answer="$(env -u LD_LIBRARY_PATH "$game" --version)"
[[ "$answer" == "plenkor $version" ]] || fail "--version printed \"$answer\""

# A frame drawn without a display, started from an unrelated folder.
run="$(mktemp -d)"
trap 'rm -rf "$run"' EXIT
(cd "$run" && env -u LD_LIBRARY_PATH "$game" --scene TimerLevel1 --frames 3 \
  --screenshot out.png --data-dir "$run/data") || fail "the installed game did not draw a frame"
[[ "$(head -c 4 "$run/out.png" | od -An -tx1 | tr -d ' \n')" == 89504e47 ]] ||
  fail "the screenshot is not a PNG"
(($(stat -c %s "$run/out.png") > 10000)) || fail "the screenshot is nearly empty"

# In a window (SDL's dummy display here) the game opens its sound mixer, a
# library it loads while it starts rather than links: the package must bring it.
sound="$(cd "$run" && env -u LD_LIBRARY_PATH "$game" --scene TimerLevel1 --frames 3 \
  --data-dir "$run/data" 2>&1 >/dev/null)" || fail "the installed game did not run in a window"
[[ "$sound" == *"Sound: the mixer opened"* ]] || fail "the installed game opened no mixer: $sound"

# The content read must be the installed one: without its level the scene is refused.
mv "$prefix/share/plenkor/levels/TimerLevel1.tmj" "$run/level.tmj"
if (cd "$run" && "$game" --scene TimerLevel1 --frames 1 --screenshot again.png \
  --data-dir "$run/data" >/dev/null 2>&1); then
  fail "the game drew a level its installed content lacks: it read another content folder"
fi
mv "$run/level.tmj" "$prefix/share/plenkor/levels/TimerLevel1.tmj"
echo "installed tree in $prefix: ok"
