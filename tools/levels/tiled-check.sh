#!/usr/bin/env bash
# tiled-check.sh: opens the designers' project and every shipped map in the
# Tiled editor itself (Debian's tiled, 1.8), without a window, and prints how
# the editor reads each map's objects: their types and each property's type as
# the editor resolves it from the project's object types. Fails when a map does
# not open or the editor reports a problem. Not part of the test command (it
# needs the editor installed: apt-get install tiled); run it after changing the
# project, the object types or the map writer.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
command -v tiled >/dev/null || { echo "tiled is not installed (apt-get install tiled)" >&2; exit 2; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# A copy, as the editor writes its session next to the project.
cp -r "$root/content/levels" "$root/content/tilesets" "$work/"
mkdir -p "$work/home/.config/tiled/extensions" "$work/home/.config/mapeditor.org" "$work/run"
chmod 700 "$work/run"
python3 - "$work/levels" <<'EOF'
import glob, json, os, sys
folder = sys.argv[1]
maps = sorted(os.path.basename(m) for m in glob.glob(os.path.join(folder, "*.tmj")))
json.dump({"project": "plenkor.tiled-project", "openFiles": maps, "activeFile": maps[0],
           "recentFiles": []}, open(os.path.join(folder, "plenkor.tiled-session"), "w"))
EOF
printf '[Project]\nLastSession=%s\n' "$work/levels/plenkor.tiled-session" \
  >"$work/home/.config/mapeditor.org/tiled.conf"
# The editor runs this when it starts; it reports each map as it opens.
cat >"$work/home/.config/tiled/extensions/report.js" <<EOF
function report(text) {
  var out = new TextFile("$work/report.txt", TextFile.Append);
  out.writeLine(text);
  out.commit();
}
tiled.assetOpened.connect(function (asset) {
  var seen = {};
  for (var i = 0; i < asset.layerCount; ++i) {
    var layer = asset.layerAt(i);
    if (!layer.isObjectLayer) continue;
    for (var k = 0; k < layer.objectCount; ++k) {
      var object = layer.objects[k];
      var resolved = object.resolvedProperties();
      var parts = [];
      for (var name in resolved) {
        var value = resolved[name];
        parts.push(name + ": " + (typeof value === "object" ? value.typeName : typeof value));
      }
      seen[layer.name + " / " + object.type + " {" + parts.sort().join(", ") + "}"] = true;
    }
  }
  report("opened " + asset.fileName.replace(/.*\//, ""));
  Object.keys(seen).sort().forEach(function (line) { report("  " + line); });
});
EOF
HOME="$work/home" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=offscreen \
  timeout 20 tiled >"$work/editor.log" 2>&1 || true
touch "$work/report.txt"
cat "$work/report.txt"
# Qt's own chatter without a screen or network is not the editor's verdict.
problems="$(grep -v -e "propagateSizeHints" -e "Host www.mapeditor.org" "$work/editor.log" || true)"
opened="$(grep -c '^opened ' "$work/report.txt" || true)"
shipped="$(ls "$work/levels"/*.tmj | wc -l)"
[[ -z "$problems" ]] || { echo "the editor reported:"; echo "$problems"; exit 1; }
((opened == shipped)) || { echo "the editor opened $opened of $shipped maps" >&2; exit 1; }
echo "the editor opened all $shipped maps without a problem"
