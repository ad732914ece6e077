/*
 * Reads the points of the "Items" layer into item placements and builds an item manager with one
 * placeholder child for each. Reading snaps every item to the standing point of its cell. Building
 * takes the audio manager from the shared parts, so the level's world has to be built first.
 */
#include "scenes/level/kinds/ItemsKind.h"

#include "engine/core/Scene.h"
#include "engine/tiled/TiledMap.h"
#include "level/Items/ItemManager.h"
#include "level/Items/SpawnItemPlaceholder.h"
#include "scenes/GameRuntime.h"
#include "scenes/LevelMap.h"
#include "scenes/level/LevelComponents.h"
#include "scenes/level/LevelMapReading.h"
#include "scenes/level/LevelParts.h"
#include "scenes/level/LevelTemplates.h"

namespace scenes {
namespace {

namespace S = Assets::Scripts;

void Read(const engine::TiledLayer& layer, LevelMapReading& reading) {
    auto& items = reading.Level().Objects<LevelItemPlacement>();
    for (const engine::TiledObject& object : layer.objects) {
        const std::string kind = object.properties.GetString("ItemId");
        if (kind != "A" && kind != "B" && kind != "C") {
            reading.Fault(LevelMapReading::Describe(object) +
                          " in \"Items\" needs \"ItemId\" A, B or C");
            continue;
        }
        const MapTile tile = reading.TileOf(object);
        // An item off the path is reported but still added, so the check for an empty layer does
        // not raise a second fault for it. Without a walkable layer there is no path to check
        // against, and the test is left out.
        if (reading.HasWalkableLayer() && !reading.IsWalkable(tile)) {
            reading.Fault(LevelMapReading::Describe(object) +
                          " in \"Items\" lies off the walkable path");
        }
        // The letter, already checked above, becomes the enum value by its distance from 'A': "A"
        // gives 0 and "C" gives 2. The values of ItemId must keep that order.
        items.push_back(
            {LevelMapReading::StandingPoint(tile), static_cast<S::Items::ItemId>(kind[0] - 'A')});
    }
    if (items.empty()) {
        reading.Fault("the \"Items\" layer holds no item");
    }
}

// The manager replaces its placeholders by items of the selected pack when it wakes.
void Build(LevelBuild& build) {
    LevelParts& parts = build.parts;
    engine::GameObject& object = build.scene.CreateGameObject("Items");
    parts.itemManager = &object.AddComponent<S::Items::ItemManager>();
    parts.itemManager->audioManager = parts.audioManager;
    parts.itemManager->savedDataScriptableObject = build.runtime.SavedData();
    parts.itemManager->SetItemFactory(LevelTemplates(build.runtime).Items());
    const auto& items = build.map.Objects<LevelItemPlacement>();
    for (size_t i = 0; i < items.size(); ++i) {
        engine::GameObject& placeholder =
            build.scene.CreateGameObject("Item Placeholder " + std::to_string(i + 1), &object);
        placeholder.GetTransform().SetPosition(items[i].position);
        placeholder.AddComponent<S::Items::SpawnItemPlaceholder>(items[i].itemId);
    }
}

}  // namespace

MapObjectKind ItemsKind() {
    return {"Items", true, &Read, MapObjectKind::Step::Actors, &Build};
}

}  // namespace scenes
