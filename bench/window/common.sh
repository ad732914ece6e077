# The start shared by the benchmarks that run the game in a window: sourced
# with the script's arguments (the tree first, default release). Sets root,
# tree, game, bare (a bare SDL window, built here) and data (a folder removed
# at exit), and runs the calling script again on a virtual X display; gives
# `now` (wall-clock seconds), `window_of` (the id of the window titled $1,
# Plenkor by default, once it is open) and `start_main_menu` (the game in
# its main menu, in English, logging its frames).
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
tree="$root/build/${1:-release}"
game="$tree/scenes/plenkor"
bare="$tree/bench/bare_sdl_window"

if [[ -z "${PLENKOR_ON_XVFB:-}" ]]; then
  mkdir -p "$tree/bench"
  c++ -O2 -std=c++20 "$root/bench/window/BareSdlWindow.cpp" $(pkg-config --cflags --libs sdl2) \
    -o "$bare"
  PLENKOR_ON_XVFB=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$@"
fi

export SDL_AUDIODRIVER=dummy
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT

now() { date +%s.%N; }

window_of() {
  local id=""
  for _ in $(seq 50); do
    id="$(xdotool search --name "${1:-Plenkor}" 2>/dev/null | head -1 || true)"
    [[ -n "$id" ]] && break
    sleep 0.1
  done
  echo "$id"
}

# start_main_menu FOLDER: the game's main menu at 1280x720 with its data in
# FOLDER (language already chosen) and its frames logged to FOLDER/frames.log;
# sets pid and id (its window).
start_main_menu() {
  mkdir -p "$1"
  echo '{ "SelectedLocale": "en" }' >"$1/preferences.json"
  "$game" --scene MainMenu --frames 100000 --size 1280x720 --frame-log "$1/frames.log" \
    --data-dir "$1" >/dev/null &
  pid=$!
  id="$(window_of)"
}
