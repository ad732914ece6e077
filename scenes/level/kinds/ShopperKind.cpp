/*
 * Turns the one point of the "Shopper" layer into a start cell with a facing, and later into the
 * manager object that brings the shopper into the level. Read checks the map and stores a
 * placement; Build takes that placement from the map and wires the character manager to the other
 * level parts. The two meet only through the map's list of LevelShopperPlacement.
 */
#include "scenes/level/kinds/ShopperKind.h"

#include "actors/Camera_/LevelCameraManager.h"
#include "engine/core/Scene.h"
#include "engine/tiled/TiledMap.h"
#include "level/Character/CharacterManager.h"
#include "scenes/GameRuntime.h"
#include "scenes/LevelMap.h"
#include "scenes/level/LevelComponents.h"
#include "scenes/level/LevelMapReading.h"
#include "scenes/level/LevelParts.h"
#include "scenes/level/LevelTemplates.h"

namespace scenes {
namespace {

namespace S = Assets::Scripts;
using S::InputDetection::InputDirection;

// Compares the name with the text of the four enum values 0 to 3, so the spelling must match
// ToString exactly. With "SW" the loop stops at the value whose text is "SW"; an unknown name runs
// through all four and gives nullopt.
std::optional<InputDirection> DirectionFromName(const std::string& name) {
    for (int32_t value = 0; value < 4; ++value) {
        const auto direction = static_cast<InputDirection>(value);
        if (name == S::InputDetection::ToString(direction)) {
            return direction;
        }
    }
    return std::nullopt;
}

void Read(const engine::TiledLayer& layer, LevelMapReading& reading) {
    if (layer.objects.size() != 1) {
        reading.Fault("the \"Shopper\" layer must hold exactly one point, not " +
                      std::to_string(layer.objects.size()));
        // Without a single clear start nothing is stored: two points give a fault and no
        // placement.
        return;
    }
    const engine::TiledObject& shopper = layer.objects.front();
    const MapTile tile = reading.TileOf(shopper);
    if (reading.HasWalkableLayer() && !reading.IsWalkable(tile)) {
        reading.Fault("the shopper stands off the walkable path");
    }
    LevelShopperPlacement placement;
    placement.position = LevelMapReading::StandingPoint(tile);
    const std::string name = shopper.properties.GetString("direction", "SW");
    const auto direction = DirectionFromName(name);
    // A missing property reads as "SW". A wrong name is a fault, but the placement is still stored
    // with its default facing, so reading can go on and collect further faults.
    if (!direction) {
        reading.Fault("the shopper's \"direction\" must be NE, SE, SW or NW, not \"" + name + "\"");
    } else {
        placement.direction = *direction;
    }
    reading.Level().Objects<LevelShopperPlacement>().push_back(placement);
}

// The manager makes the shopper from the selected character when the level wakes.
void Build(LevelBuild& build) {
    // front() needs a stored placement, and Read stores one only when the layer holds exactly one
    // point.
    const LevelShopperPlacement& start = build.map.Objects<LevelShopperPlacement>().front();
    LevelParts& parts = build.parts;
    engine::GameObject& object = build.scene.CreateGameObject("Characters");
    // The start position goes on the manager's object, since the shopper does not exist yet.
    object.GetTransform().SetPosition(start.position);
    parts.characterManager = &object.AddComponent<S::Character::CharacterManager>();
    parts.characterManager->SetCharacterPrefabsConfig(LevelTemplates(build.runtime).Characters());
    parts.characterManager->savedDataScriptableObject = build.runtime.SavedData();
    // The item, tilemap and camera managers are taken from the parts as they stand now, so they
    // must be in place before this step.
    parts.characterManager->itemManager = parts.itemManager;
    parts.characterManager->tilemapManager = parts.tilemapManager;
    parts.characterManager->onInputDetected = build.runtime.OnInputDetected();
    parts.characterManager->SetStartDirectionToFace(start.direction);
    // The link runs both ways through the parts: the camera manager learns here whom to ask for
    // the shopper.
    parts.cameraManager->characterManager = parts.characterManager;
}

}  // namespace

MapObjectKind ShopperKind() {
    return {"Shopper", true, &Read, MapObjectKind::Step::Actors, &Build};
}

}  // namespace scenes
