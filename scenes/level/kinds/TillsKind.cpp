/*
 * Reads the till points of a level map and builds a manager object with one child object per till.
 * Read works out each till's arrival point and the place of its sign, and notes faults for a bad
 * layout without stopping. Build creates the manager first, then hands the placements to BuildTill
 * in order. That order is a contract, since others look up a built till by its placement index.
 */
#include "scenes/level/kinds/TillsKind.h"

#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/tiled/TiledMap.h"
#include "level/Checkouts/Till.h"
#include "level/Checkouts/TillsManager.h"
#include "scenes/GameContent.h"
#include "scenes/GameRuntime.h"
#include "scenes/LevelMap.h"
#include "scenes/level/LevelComponents.h"
#include "scenes/level/LevelLayers.h"
#include "scenes/level/LevelMapReading.h"
#include "scenes/level/LevelParts.h"
#include "scenes/level/LevelTemplates.h"

namespace scenes {
namespace {

namespace S = Assets::Scripts;

// A gid that resolves to no tileset counts as no counter, and so does a tile the tileset has no
// entry for. Both cases must be ruled out before the slot property can be read.
bool IsTillCounter(const engine::TiledMap& map, uint32_t gid) {
    const auto ref = map.ResolveGid(gid);
    if (!ref) {
        return false;
    }
    const auto& tileset = map.tilesets[ref->tilesetIndex].tileset;
    const auto* tile = tileset.FindTile(ref->localId);
    return tile != nullptr && tile->properties.GetString("slot").starts_with("Till");
}

// The neighbour cell whose scenery is a till counter (a tile whose slot
// starts with "Till"), checked NE, SE, SW, NW.
std::optional<MapTile> CounterNextTo(const LevelMapReading& reading, MapTile tile) {
    // For the cell (4, 7) this tries (4, 6), (5, 7), (4, 8) and (3, 7). The first match wins, so
    // the order decides which counter gets the sign when a cell touches several.
    constexpr MapTile kOffsets[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    const engine::TiledMap& map = reading.Map();
    for (const MapTile offset : kOffsets) {
        const MapTile next{tile.x + offset.x, tile.y + offset.y};
        // One scenery layer with a counter on the cell is enough, whichever layer it is.
        for (const size_t index : reading.Level().sceneryLayers) {
            if (IsTillCounter(map, map.layers[index].GidAt(next.x, next.y))) {
                return next;
            }
        }
    }
    return std::nullopt;
}

void Read(const engine::TiledLayer& layer, LevelMapReading& reading) {
    auto& tills = reading.Level().Objects<LevelTillPlacement>();
    // A count rather than a flag, so that no first till and several first tills can be told apart
    // after the loop.
    int firstTills = 0;
    for (const engine::TiledObject& object : layer.objects) {
        const MapTile tile = reading.TileOf(object);
        LevelTillPlacement till;
        till.position = LevelMapReading::StandingPoint(tile);
        till.first = reading.OptionalBool(object.properties, "first", false,
                                          LevelMapReading::Describe(object) + " ");
        till.signPosition =
            LevelMapReading::StandingPoint(CounterNextTo(reading, tile).value_or(tile));
        firstTills += till.first ? 1 : 0;
        // Without a walkable layer there is nothing to check against, so the test is skipped. A
        // till off the path is noted as a fault but still added to the list.
        if (reading.HasWalkableLayer() && !reading.IsWalkable(tile)) {
            reading.Fault(LevelMapReading::Describe(object) +
                          " in \"Tills\" lies off the walkable path");
        }
        tills.push_back(till);
    }
    if (firstTills == 0) {
        reading.Fault("no first till (a \"Tills\" point with \"first\" ticked)");
    } else if (firstTills > 1) {
        reading.Fault("more than one first till");
    }
}

// The till's trigger lies on the arrival cell; its sign stands over the counter.
void BuildTill(LevelBuild& build, engine::GameObject& manager, const LevelTillPlacement& placement,
               size_t n) {
    GameContent& content = build.runtime.Content();
    LevelParts& parts = build.parts;
    // n counts from 0 while the names count from 1, so the first placement becomes "Till 1".
    engine::GameObject& object =
        build.scene.CreateGameObject("Till " + std::to_string(n + 1), &manager);
    object.GetTransform().SetPosition(placement.position);
    auto& collider = object.AddComponent<engine::CircleCollider2D>();
    collider.SetRadius(content.TillColliderRadius());
    // Only the shopper checks out: a passer-by or an item that lands here does nothing.
    collider.SetTriggerMask(LevelLayers::Only(LevelLayers::kShopper));
    // The sign is a child of the till's object but takes its own point from the placement, as it
    // may stand on a different cell.
    engine::GameObject& sign = build.scene.CreateGameObject("Sign", &object);
    sign.GetTransform().SetPosition(placement.signPosition);
    engine::Animator& animator =
        LevelTemplates::AddAnimatedSprite(sign, content.SpriteTableAt(content.TillSprites()));
    // The till picker closes and opens tills while the level is frozen: the
    // signs turn on real time so the player sees it happen.
    animator.SetUpdateMode(engine::AnimatorUpdateMode::UnscaledTime);
    auto& till = object.AddComponent<S::Checkouts::Till>();
    till.animator = &animator;
    till.audioManager = parts.audioManager;
    till.tillManager = parts.tillsManager;
    // Appended once per placement, in order, so an index into the placements is also an index into
    // parts.tills. The till picker relies on this.
    parts.tills.push_back(&till);
    // With several first tills the last one built would be kept, which is why Read reports that
    // layout as a fault.
    if (placement.first) {
        parts.tillsManager->till1 = &till;
    }
}

void Build(LevelBuild& build) {
    LevelParts& parts = build.parts;
    engine::GameObject& object = build.scene.CreateGameObject("Tills");
    // Stored in parts before the loop because BuildTill reads it from there, both to link each
    // till to its manager and to set the first till.
    parts.tillsManager = &object.AddComponent<S::Checkouts::TillsManager>();
    parts.tillsManager->audioManager = parts.audioManager;
    parts.tillsManager->itemManager = parts.itemManager;
    const auto& tills = build.map.Objects<LevelTillPlacement>();
    for (size_t i = 0; i < tills.size(); ++i) {
        BuildTill(build, object, tills[i], i);
    }
}

}  // namespace

MapObjectKind TillsKind() {
    return {"Tills", true, &Read, MapObjectKind::Step::Actors, &Build};
}

}  // namespace scenes
