/*
 * Polls a level's map file from the frame loop and reloads the scene when the file's time or size
 * changes. A changed file is first read as a trial; if that passes, the runtime loads the scene,
 * and if either step fails, Refuse() logs the reason and shows it. Each change is tried once,
 * whether it turns out good or bad.
 */
#include "scenes/MapFileWatcher.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/GameRuntime.h"
#include "scenes/LevelMap.h"
#include "scenes/level/UiKit.h"

namespace scenes {

namespace {

// A look is a file-system query: a few a second notice a save soon enough.
constexpr int64_t kFramesBetweenLooks = 10;
// Over the level and its menus.
constexpr int kRefusalSortOrder = 1000;

}  // namespace

// The members are set in the order the class declares them: path_ needs scene_, and Look() needs
// path_. The first stamp makes the file as it stands now count as seen, so only later saves
// rebuild.
MapFileWatcher::MapFileWatcher(GameRuntime& runtime, std::string scene)
    : runtime_(runtime),
      scene_(std::move(scene)),
      path_(LevelMapReader::PathOf(runtime.Settings().contentDir.string(), scene_)),
      seen_(Look()) {
    frameEnded_ = runtime_.Loop().FrameEnded.Subscribe([this] { AfterFrame(); });
}

std::optional<MapFileWatcher::Stamp> MapFileWatcher::Look() const {
    std::error_code error;
    Stamp stamp;
    stamp.written = std::filesystem::last_write_time(path_, error);
    if (error) {
        return std::nullopt;  // between an editor's delete and its rename
    }
    stamp.size = std::filesystem::file_size(path_, error);
    if (error) {
        return std::nullopt;
    }
    return stamp;
}

void MapFileWatcher::AfterFrame() {
    // Looks at frames 10, 20, 30 and so on: six times a second at 60 frames a second.
    if (++frame_ % kFramesBetweenLooks != 0) {
        return;
    }
    const std::optional<Stamp> now = Look();
    // A failed look leaves seen_ alone, so a file that comes back with a new stamp still counts as
    // changed.
    if (!now || now == seen_) {
        return;
    }
    // Remembered before the rebuild, or a refused save would be tried again at every look.
    seen_ = now;
    Rebuild();
}

void MapFileWatcher::Rebuild() {
    const LevelMapResult map = LevelMapReader::Read(path_.string(), scene_);
    if (!map.level) {
        Refuse(map.error);
        return;
    }
    // The map read above served only as a check: the runtime is given the scene's name, not the
    // map.
    if (!runtime_.LoadSceneNow(scene_)) {
        Refuse("the level " + scene_ + " could not be built from " + path_.filename().string());
        return;
    }
    refusal_.clear();
    ++rebuilds_;
    engine::Log::Info("Rebuilt " + scene_ + " from its saved map");
}

void MapFileWatcher::Refuse(const std::string& why) {
    refusal_ = why;
    engine::Log::Error("The saved map was refused, the last good level goes on: " + why);
    const std::string shownText = "The saved map was refused; the last good level goes on.\n" + why;
    // A notice that still exists gets the new text, so repeated bad saves do not pile up canvases.
    if (engine::Text* shown = shown_.Get()) {
        shown->SetText(shownText);
        return;
    }
    engine::Scene* scene = runtime_.Loop().CurrentScene();
    if (scene == nullptr) {
        return;
    }
    UiKit ui(runtime_.Content(), *scene);
    engine::GameObject& canvas = ui.Canvas("Refused Map", kRefusalSortOrder);
    engine::GameObject& panel = ui.ImageElement("Panel", canvas, "MapRefusal").GetGameObject();
    engine::Text& text =
        ui.TextElement("Text", panel, "MapRefusalText", shownText, ui.Config().smallFontSize,
                       engine::Text::Alignment::MiddleCenter);
    text.SetWrap(true);
    text.SetColor(ui.Config().lightTextColor);
    shown_ = engine::Ref<engine::Text>(text);
}

}  // namespace scenes
