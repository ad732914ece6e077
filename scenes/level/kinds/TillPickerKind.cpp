/*
 * Turns the points of one map layer into indexes of till placements, and later into a picker
 * object wired to the rest of the level. Read matches each point to a till by position, so the
 * till placements must already be in the level when it runs. Build applies the same indexes to the
 * tills collected in LevelParts, which is right only while those are built in placement order. The
 * placement stored in the level map is the one thing the two steps share.
 */
#include "scenes/level/kinds/TillPickerKind.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Scene.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/tiled/TiledMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/Checkouts/Till.h"
#include "level/Checkouts/TillsManager.h"
#include "level/RandomPicker/TillRandomPicker.h"
#include "level/ScoreObserver/StarRatingProgressBar.h"
#include "scenes/GameRuntime.h"
#include "scenes/LevelMap.h"
#include "scenes/level/LevelComponents.h"
#include "scenes/level/LevelMapReading.h"
#include "scenes/level/LevelParts.h"
#include "scenes/level/UiKit.h"
#include "scenes/level/kinds/PickerCanvas.h"
#include "scenes/level/kinds/TillsKind.h"

namespace scenes {
namespace {

namespace S = Assets::Scripts;

// Compares x and y with a tolerance of 0.0001 to absorb float rounding; z plays no part.
bool SamePoint(engine::Vector3 a, engine::Vector3 b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f;
}

void Read(const engine::TiledLayer& layer, LevelMapReading& reading) {
    const auto& tills = reading.Level().Objects<LevelTillPlacement>();
    LevelTillPickerPlacement picker;
    for (const engine::TiledObject& object : layer.objects) {
        const engine::Vector3 at = LevelMapReading::StandingPoint(reading.TileOf(object));
        const auto till = std::find_if(tills.begin(), tills.end(), [at](const auto& placement) {
            return SamePoint(placement.position, at);
        });
        const std::string what = LevelMapReading::Describe(object) + " in \"TillPicker\"";
        // This test has to come before the ones below, which read through the iterator.
        if (till == tills.end()) {
            reading.Fault(what + " stands on no till of \"Tills\"");
            continue;
        }
        if (till->first) {
            reading.Fault(what + " stands on the first till, which the picker closes");
            continue;
        }
        // The distance from the start of the list is the index: a point on the third till gives 2.
        const auto index = static_cast<size_t>(till - tills.begin());
        if (std::find(picker.candidateTills.begin(), picker.candidateTills.end(), index) !=
            picker.candidateTills.end()) {
            reading.Fault(what + " names a till twice");
            continue;
        }
        picker.candidateTills.push_back(index);
    }
    // Looks at the layer's objects, not at the accepted candidates, so a layer whose points were
    // all rejected gets only their own faults.
    if (layer.objects.empty()) {
        reading.Fault("the till picker in \"TillPicker\" has no candidate tills");
    }
    reading.Level().Objects<LevelTillPickerPlacement>().push_back(std::move(picker));
}

void Build(LevelBuild& build) {
    // A level without the layer has no placement and gets no picker at all; otherwise only the
    // first placement is used.
    const auto& pickers = build.map.Objects<LevelTillPickerPlacement>();
    if (pickers.empty()) {
        return;
    }
    LevelParts& parts = build.parts;
    const PickerCanvas ui =
        BuildPickerCanvas(build, "Till Picker Canvas", "Till Closed", "TillClosed");
    engine::GameObject& object = build.scene.CreateGameObject("Till Picker");
    auto& picker = object.AddComponent<S::RandomPickers::TillRandomPicker>();
    // The tills must already be in parts here: at() throws for an index beyond the tills built so
    // far.
    for (const size_t index : pickers.front().candidateTills) {
        picker.gameObjectsToPickFrom.emplace_back(&parts.tills.at(index)->GetGameObject());
    }
    picker.audioManager = parts.audioManager;
    // The star bar makes room for the show's caption.
    picker.uiBanner = &parts.starBar->GetGameObject();
    picker.levelCameraManager = parts.cameraManager;
    picker.gameStateMachine = parts.gameStateMachine;
    picker.levelSceneData = parts.levelSceneData;
    picker.moveCountScoreObserver = parts.moveCounter;
    picker.localCanvas = ui.canvas;
    picker.tillClosedText = ui.caption;
    picker.skipButton = ui.skipButton;
    // The manager gets its pointer to the picker here, so it must have been created before this
    // step.
    parts.tillsManager->tillRandomPicker = &picker;
}

}  // namespace

MapObjectKind TillPickerKind() {
    return {"TillPicker", false, &Read, MapObjectKind::Step::Intro, &Build};
}

}  // namespace scenes
