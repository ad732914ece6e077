/*
 * Sets up the thief that flies in, takes an item from the shopper and drops it at one of several
 * places. Read gathers the layer's one Thief object and its Candidate points into a single
 * placement. Build then makes the thief, a fly-by template and a picker with its own canvas, and
 * connects them with the item, audio and character managers. The same thief goes to the manager
 * and the picker, and the same picker to the thief manager and the item manager, so they all act
 * on one show.
 */
#include "scenes/level/kinds/ThievesKind.h"

#include <optional>
#include <string>

#include "app/Audio/AudioManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tiled/TiledMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/Character/CharacterManager.h"
#include "level/Items/ItemManager.h"
#include "level/RandomPicker/ThiefRandomPicker.h"
#include "level/ScoreObserver/StarRatingProgressBar.h"
#include "level/Thieves/FlyByThief.h"
#include "level/Thieves/Thief.h"
#include "level/Thieves/ThiefManager.h"
#include "scenes/GameContent.h"
#include "scenes/GameRuntime.h"
#include "scenes/LevelMap.h"
#include "scenes/level/LevelComponents.h"
#include "scenes/level/LevelMapReading.h"
#include "scenes/level/LevelParts.h"
#include "scenes/level/LevelTemplates.h"
#include "scenes/level/UiKit.h"
#include "scenes/level/kinds/PickerCanvas.h"

namespace scenes {
namespace {

namespace S = Assets::Scripts;
using S::Thieves::ThiefStealType;

// Thieves fly over everything else in the shop.
constexpr int32_t kThiefSortingOrder = 10;
// The stolen item hangs under the thief's body.
constexpr float kLootDrop = -0.2f;

// An empty name means the property was not set and counts as Steal2ndCollectedItem. Other names
// must match exactly, or the result is nullopt and the caller reports it.
std::optional<ThiefStealType> StealTypeFromName(const std::string& name) {
    if (name.empty() || name == "Steal2ndCollectedItem") {
        return ThiefStealType::Steal2ndCollectedItem;
    }
    if (name == "StealRandomCollectedItem") {
        return ThiefStealType::StealRandomCollectedItem;
    }
    return std::nullopt;
}

// On an unknown type the placement keeps the steal type it had, and the fault carries the accepted
// names.
void ReadThief(const engine::TiledObject& object, const std::string& where,
               LevelMapReading& reading, LevelThiefPlacement& thief) {
    const std::string type = object.properties.GetString("stealType");
    if (const auto known = StealTypeFromName(type)) {
        thief.stealType = *known;
    } else {
        reading.Fault(where + " has the unknown \"stealType\" \"" + type +
                      "\" (Steal2ndCollectedItem or StealRandomCollectedItem)");
    }
}

// A stolen item can land here, so the cell should be one the shopper can walk to. A candidate off
// the path is reported but still listed, so the check for an empty list below does not add a
// second, misleading fault.
void ReadCandidate(const engine::TiledObject& object, const std::string& where,
                   LevelMapReading& reading, LevelThiefPlacement& thief) {
    const MapTile tile = reading.TileOf(object);
    if (reading.HasWalkableLayer() && !reading.IsWalkable(tile)) {
        reading.Fault(where + " lies off the walkable path");
    }
    thief.candidates.push_back(LevelMapReading::StandingPoint(tile));
}

// Objects are told apart by their class and may come in any order, because all of them fill the
// same placement. With one Thief and three Candidates the result is one placement with three
// landing points.
void Read(const engine::TiledLayer& layer, LevelMapReading& reading) {
    LevelThiefPlacement thief;
    int thieves = 0;
    for (const engine::TiledObject& object : layer.objects) {
        const std::string where = LevelMapReading::Describe(object) + " in \"Thief\"";
        if (object.type == "Thief") {
            ++thieves;
            ReadThief(object, where, reading, thief);
        } else if (object.type == "Candidate") {
            ReadCandidate(object, where, reading, thief);
        } else {
            reading.Fault(where + " has the unknown class \"" + object.type +
                          "\" (Thief or Candidate)");
        }
    }
    // Counted rather than flagged, so that the message can tell none from several. With two
    // thieves the later valid steal type overwrites the earlier one, and the fault is raised in
    // any case.
    if (thieves != 1) {
        reading.Fault("the \"Thief\" layer needs one object of class Thief, not " +
                      std::to_string(thieves));
    }
    if (thief.candidates.empty()) {
        reading.Fault("the \"Thief\" layer has no Candidate where a stolen item can land");
    }
    // Stored even after faults. A layer that was read leaves one placement, however many objects
    // it holds, and Build takes the first.
    reading.Level().Objects<LevelThiefPlacement>().push_back(std::move(thief));
}

// The body is a child, so that the thief's place is the spot next to the
// shopper and the body's flight (its animation's path) swings around it.
engine::Animator& AddBody(engine::Scene& scene, engine::GameObject& thief,
                          const engine::SpriteTable& table) {
    engine::GameObject& body = scene.CreateGameObject("Body", &thief);
    engine::Animator& animator = LevelTemplates::AddAnimatedSprite(body, table);
    // One above the stolen item, 11 against 10, so that the body covers the top of the loot it
    // carries.
    animator.GetSpriteRenderer()->SetSortingOrder(kThiefSortingOrder + 1);
    return animator;
}

// Makes a thief that only flies past: it has a body but no stolen item. The table is captured by
// pointer and must outlive the prefab.
engine::Prefab FlyByTemplate(const engine::SpriteTable& table) {
    const engine::SpriteTable* sprites = &table;
    return engine::Prefab(
        [=](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& object = scene.CreateGameObject("Fly-by Thief", parent);
            auto& flyBy = object.AddComponent<S::Thieves::FlyByThief>();
            flyBy.animator = &AddBody(scene, object, *sprites);
            return object;
        });
}

// The picker films the candidates: marker objects at the landing places.
S::RandomPickers::ThiefRandomPicker& BuildPicker(LevelBuild& build,
                                                 const LevelThiefPlacement& placement,
                                                 S::Thieves::Thief& thief) {
    // The parts are read at this moment, and the star bar is even dereferenced, so they must have
    // been filled by earlier steps.
    LevelParts& parts = build.parts;
    const PickerCanvas ui =
        BuildPickerCanvas(build, "Thief Picker Canvas", "Thief Caption", "ThiefStoleAnItem");
    engine::GameObject& object = build.scene.CreateGameObject("Thief Picker");
    auto& picker = object.AddComponent<S::RandomPickers::ThiefRandomPicker>();
    // The markers are empty objects that only carry a position. They keep the order of the
    // candidates, so entry 0 of the picker's list is "Landing 1" at the first candidate.
    for (size_t i = 0; i < placement.candidates.size(); ++i) {
        engine::GameObject& marker =
            build.scene.CreateGameObject("Landing " + std::to_string(i + 1), &object);
        marker.GetTransform().SetPosition(placement.candidates[i]);
        picker.gameObjectsToPickFrom.emplace_back(&marker);
    }
    picker.audioManager = parts.audioManager;
    // The star bar makes room for the show's caption.
    picker.uiBanner = &parts.starBar->GetGameObject();
    picker.levelCameraManager = parts.cameraManager;
    picker.gameStateMachine = parts.gameStateMachine;
    picker.levelSceneData = parts.levelSceneData;
    picker.moveCountScoreObserver = parts.moveCounter;
    // Canvas, caption and skip button come from the canvas built above and belong to this picker
    // alone.
    picker.localCanvas = ui.canvas;
    picker.thiefText = ui.caption;
    picker.skipButton = ui.skipButton;
    picker.thief = thief;
    picker.itemManager = parts.itemManager;
    return picker;
}

// Built with the intro, once the flow and the heads-up display the picker
// works with exist.
void Build(LevelBuild& build) {
    const auto& thieves = build.map.Objects<LevelThiefPlacement>();
    // A level without a thief gets no manager, picker or canvas, and the item manager's picker is
    // left untouched. Code that uses the thief parts must allow for that.
    if (thieves.empty()) {
        return;
    }
    const LevelThiefPlacement& placement = thieves.front();
    // The thief and the fly-by template share this one table, which stays with the game content.
    const engine::SpriteTable& table =
        build.runtime.Content().SpriteTableAt(build.runtime.Content().ThiefSprites());
    engine::GameObject& object = build.scene.CreateGameObject("Thieves");
    auto& manager = object.AddComponent<S::Thieves::ThiefManager>();
    manager.SetThiefStealType(placement.stealType);
    // The thief comes before the picker, because the picker is handed the finished thief.
    S::Thieves::Thief& thief = BuildThief(build.scene, object, table);
    manager.thief = thief;
    manager.itemManager = build.parts.itemManager;
    manager.audioManager = build.parts.audioManager;
    manager.characterManager = build.parts.characterManager;
    manager.SetFlyByThiefPrefab(FlyByTemplate(table));
    // The picker needs the thief, and both managers need the picker, which fixes the order of
    // these lines.
    auto& picker = BuildPicker(build, placement, thief);
    manager.thiefRandomPicker = picker;
    // The item manager was built in an earlier step, before there was a picker, so the link is
    // added to it here.
    build.parts.itemManager->thiefRandomPicker = picker;
    build.parts.thiefManager = &manager;
}

}  // namespace

// The intro step sets this kind apart from the kinds that build in the actors step: its builder
// reads parts such as the character manager, which those leave behind.
MapObjectKind ThievesKind() {
    return {"Thief", false, &Read, MapObjectKind::Step::Intro, &Build};
}

// Builds three levels of objects: the thief, its body and, under the body, the stolen item. The
// caller picks the parent, and the thief returned already knows its animator and the renderer for
// its loot.
S::Thieves::Thief& BuildThief(engine::Scene& scene, engine::GameObject& parent,
                              const engine::SpriteTable& table) {
    engine::GameObject& object = scene.CreateGameObject("Thief", &parent);
    auto& thief = object.AddComponent<S::Thieves::Thief>();
    engine::Animator& body = AddBody(scene, object, table);
    thief.animator = &body;
    // The loot flies with the body.
    engine::GameObject& loot = scene.CreateGameObject("Stolen Item", &body.GetGameObject());
    // The position is local to the body, so the item stays 0.2 units below it wherever the flight
    // takes them.
    loot.GetTransform().SetLocalPosition({0.0f, kLootDrop, 0.0f});
    auto& lootRenderer = loot.AddComponent<engine::SpriteRenderer>();
    // The renderer gets no sprite here; the thief receives a pointer to it, so that the picture of
    // the stolen item can be set later.
    lootRenderer.SetSortingOrder(kThiefSortingOrder);
    thief.stolenItemSpriteRenderer = &lootRenderer;
    return thief;
}

}  // namespace scenes
