/*
 * Reads the people of the "NPCs" layer and builds a manager with one placeholder for each, plus
 * the prefabs the placeholders can be replaced by. An object is either a person standing in one
 * cell or, as a polyline, a person walking a route whose legs must stay on walkable cells.
 * Mistakes in the map are reported as faults while reading goes on, so one pass can report
 * several. Building relies on the placements as read and does not check them again.
 */
#include "scenes/level/kinds/NPCsKind.h"

#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "actors/NPC/DestroyAnimator.h"
#include "actors/NPC/NPC.h"
#include "actors/NPC/NPCAnimationNames.h"
#include "actors/NPC/NPCManager.h"
#include "actors/NPC/NPCPlaceholder.h"
#include "actors/NPC/NPCWaypoint.h"
#include "engine/animation/Animator.h"
#include "engine/core/Scene.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tiled/TiledMap.h"
#include "level/Character/Character.h"
#include "scenes/GameContent.h"
#include "scenes/GameRuntime.h"
#include "scenes/LevelMap.h"
#include "scenes/level/LevelLayers.h"
#include "scenes/level/LevelMapReading.h"
#include "scenes/level/LevelParts.h"
#include "scenes/level/LevelTemplates.h"

namespace scenes {
namespace {

namespace S = Assets::Scripts;
using S::InputDetection::InputDirection;
using S::NPC::NPCType;

// The person's trigger covers most of its cell, like a puddle's.
constexpr float kColliderScale = 0.9f;

// An empty name counts as a shopper, so the type may be left out in the map. Names are compared
// exactly, so "shopper" in lower case is unknown and gives no value, which the caller reports.
std::optional<NPCType> TypeFromName(const std::string& name) {
    if (name.empty() || name == "Shopper") {
        return NPCType::Shopper;
    }
    if (name == "Shop_Assistant") {
        return NPCType::Shop_Assistant;
    }
    if (name == "Security_Guard") {
        return NPCType::Security_Guard;
    }
    return std::nullopt;
}

// Compares the name with the text of each enum value instead of keeping a second list of
// spellings. It relies on the four directions having the values 0 to 3.
std::optional<InputDirection> DirectionFromName(const std::string& name) {
    for (int32_t value = 0; value < 4; ++value) {
        const auto direction = static_cast<InputDirection>(value);
        if (name == S::InputDetection::ToString(direction)) {
            return direction;
        }
    }
    return std::nullopt;
}

// Rounding down matters left of and above the map: a tile position of -0.3 gives cell -1, while a
// plain cast would give 0 and move the point into the first cell.
MapTile TileAt(const LevelMapReading& reading, engine::Vector2 pixels) {
    const engine::Vector2 tile = reading.Map().ObjectToTile(pixels);
    return {static_cast<int32_t>(std::floor(tile.x)), static_cast<int32_t>(std::floor(tile.y))};
}

// A leg runs along one grid line (a diagonal on screen) over walkable cells only.
bool LegStaysOnThePath(const LevelMapReading& reading, MapTile from, MapTile to) {
    // A leg from (2, 3) to (5, 4) changes both coordinates and is refused. This also makes sure
    // the walk below ends, since with only one coordinate changing, steps of one cell must reach
    // the target.
    if (from.x != to.x && from.y != to.y) {
        return false;
    }
    const int32_t dx = to.x > from.x ? 1 : (to.x < from.x ? -1 : 0);
    const int32_t dy = to.y > from.y ? 1 : (to.y < from.y ? -1 : 0);
    // From (2, 3) to (5, 3) this tests the cells with x = 2, 3, 4 and 5, both ends included. If
    // both ends are the same cell, the step is 0 and the loop returns after testing that cell.
    for (MapTile tile = from;; tile = {tile.x + dx, tile.y + dy}) {
        if (!reading.IsWalkable(tile)) {
            return false;
        }
        if (tile.x == to.x && tile.y == to.y) {
            return true;
        }
    }
}

// "waits" lists one stand per waypoint ("0, 1.5, 2"); otherwise every waypoint takes "wait".
std::vector<float> Waits(const engine::TiledObject& object, size_t count, float wait,
                         const std::string& where, LevelMapReading& reading) {
    // Every return gives a list of exactly `count` entries, so the caller can index it by waypoint
    // even after a fault.
    std::vector<float> waits(count, wait);
    const std::string text = object.properties.GetString("waits");
    if (text.empty()) {
        return waits;
    }
    std::vector<float> listed;
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        // Leading spaces are skipped by stof, so "0, 1.5, 2" gives 0, 1.5 and 2.
        try {
            listed.push_back(std::stof(item));
        } catch (const std::exception&) {
            // Text that cannot be read as a number keeps its place in the list as -1. The count
            // still matches, and the caller's check for negative waits reports it.
            listed.push_back(-1.0f);
        }
    }
    if (listed.size() != count) {
        reading.Fault(where + " lists " + std::to_string(listed.size()) + " \"waits\" for " +
                      std::to_string(count) + " waypoints");
        return waits;
    }
    return listed;
}

// Fills in the walking part of a placement. The object must have at least two points, which the
// caller has checked: the count of legs and the first waypoint below depend on the list not being
// empty.
void ReadRoute(const engine::TiledObject& object, const std::string& where,
               LevelMapReading& reading, LevelNPCPlacement& npc) {
    npc.isStatic = false;
    npc.speed = reading.OptionalFloat(object.properties, "speed", 1.0f, where + " ");
    npc.loopBack = reading.OptionalBool(object.properties, "loopBack", false, where + " ");
    npc.initialDelay = reading.OptionalFloat(object.properties, "initialDelay", 0.0f, where + " ");
    const float wait = reading.OptionalFloat(object.properties, "wait", 0.0f, where + " ");
    const std::vector<float> waits = Waits(object, object.points.size(), wait, where, reading);
    std::vector<MapTile> tiles;
    for (size_t i = 0; i < object.points.size(); ++i) {
        const MapTile tile = TileAt(reading, object.Position() + object.points[i]);
        if (!reading.IsWalkable(tile)) {
            reading.Fault(where + ": waypoint " + std::to_string(i + 1) +
                          " lies off the walkable path" + LevelMapReading::At(tile));
        }
        // Added even when the cell has just been reported, so that tiles, waits and waypoints keep
        // the same length and numbering.
        tiles.push_back(tile);
        npc.waypoints.push_back({LevelMapReading::StandingPoint(tile), waits[i]});
    }
    // Without `loopBack` the route is closed: 4 waypoints make 4 legs, and the last one runs from
    // index 3 to (3 + 1) % 4 = 0. With it, the leg from the last waypoint to the first is not
    // checked, which leaves 3.
    const size_t legs = npc.loopBack ? tiles.size() - 1 : tiles.size();
    for (size_t i = 0; i < legs; ++i) {
        if (!LegStaysOnThePath(reading, tiles[i], tiles[(i + 1) % tiles.size()])) {
            reading.Fault(where + ": the route from waypoint " + std::to_string(i + 1) +
                          " leaves the path" + LevelMapReading::At(tiles[i]) +
                          " (legs run along one row or column of walkable cells)");
        }
    }
    // Catches a negative "wait" shared by all waypoints as well as single entries of "waits". One
    // fault is enough for the route, so the loop stops at the first.
    for (const float w : waits) {
        if (w < 0.0f) {
            reading.Fault(where + " needs waits of 0 seconds or more");
            break;
        }
    }
    if (npc.speed <= 0.0f || npc.initialDelay < 0.0f) {
        reading.Fault(where + " needs a \"speed\" above 0 and an \"initialDelay\" of 0 or more");
    }
    // A walking person is placed at its first waypoint, not at the object's own position.
    npc.position = npc.waypoints.front().position;
}

void ReadNPC(const engine::TiledObject& object, LevelMapReading& reading,
             std::vector<LevelNPCPlacement>& npcs) {
    const std::string where = LevelMapReading::Describe(object) + " in \"NPCs\"";
    LevelNPCPlacement npc;
    const std::string type = object.properties.GetString("type");
    if (const auto known = TypeFromName(type)) {
        npc.type = *known;
    } else {
        // The placement keeps its default type, so that the remaining properties can still be read
        // and checked.
        reading.Fault(where + " has the unknown type \"" + type +
                      "\" (Shopper, Shop_Assistant or Security_Guard)");
    }
    npc.pauseable = reading.OptionalBool(object.properties, "pauseable", true, where + " ");
    // Any other shape, or a polyline with fewer than two points, is read as a person standing in
    // the object's cell. "direction" and "animate" are read only for those, so they have no effect
    // on a route.
    if (object.shape == engine::TiledObject::Shape::Polyline && object.points.size() >= 2) {
        ReadRoute(object, where, reading, npc);
        npcs.push_back(std::move(npc));
        return;
    }
    const MapTile tile = reading.TileOf(object);
    if (!reading.IsWalkable(tile)) {
        reading.Fault(where + " lies off the walkable path" + LevelMapReading::At(tile));
    }
    npc.position = LevelMapReading::StandingPoint(tile);
    const std::string direction = object.properties.GetString("direction", "SW");
    if (const auto facing = DirectionFromName(direction)) {
        npc.direction = *facing;
    } else {
        reading.Fault(where + ": \"direction\" must be NE, SE, SW or NW, not \"" + direction +
                      "\"");
    }
    npc.animate = reading.OptionalBool(object.properties, "animate", true, where + " ");
    npcs.push_back(std::move(npc));
}

// An empty layer is no fault here, since a level can do without people.
void Read(const engine::TiledLayer& layer, LevelMapReading& reading) {
    auto& npcs = reading.Level().Objects<LevelNPCPlacement>();
    for (const engine::TiledObject& object : layer.objects) {
        ReadNPC(object, reading, npcs);
    }
}

}  // namespace

engine::Prefab PersonTemplate(GameRuntime& runtime, const std::string& sprites) {
    // The function below copies this pointer, not the table, so the sprite table must outlive
    // every prefab made from it.
    const engine::SpriteTable* table = &runtime.Content().SpriteTableAt(sprites);
    return engine::Prefab(
        [=](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            using S::NPC::NPCAnimationNames;
            engine::GameObject& object = scene.CreateGameObject("NPC", parent);
            object.SetTag(S::Character::Character::NPC_TAG);
            auto& collider = object.AddComponent<engine::PolygonCollider2D>();
            // Passes 0.9 and 0.45, so the diamond is half as high as it is wide.
            collider.SetDiamond(kColliderScale, kColliderScale * 0.5f);
            collider.SetLayer(LevelLayers::kPeople);
            engine::Animator& animator = LevelTemplates::AddAnimatedSprite(object, *table);
            // One behaviour is shared by the four standing states of a person, while each person
            // made from the prefab gets its own. The states of other animations are left without
            // it.
            const auto destroyAnimator = std::make_shared<S::NPC::DestroyAnimator>();
            for (const auto direction :
                 {S::InputDetection::InputDirection::NE, S::InputDetection::InputDirection::SE,
                  S::InputDetection::InputDirection::SW, S::InputDetection::InputDirection::NW}) {
                animator.AddStateBehaviour(NPCAnimationNames::Standing(direction), destroyAnimator);
            }
            auto& npc = object.AddComponent<S::NPC::NPC>();
            npc.animator = &animator;
            npc.follow = &object;
            npc.spriteRenderer = object.GetComponent<engine::SpriteRenderer>();
            return object;
        });
}

Assets::Scripts::NPC::NPCPrefabConfig NPCTemplates(GameRuntime& runtime) {
    Assets::Scripts::NPC::NPCPrefabConfig config;
    for (const NPCPackConfig& pack : runtime.Content().NPCPacks()) {
        // The fields are filled by position: the pack, then guard, assistant and shopper. All
        // three prefabs have the same type, so swapping two would still compile and give people
        // the wrong sprites.
        config.Prefabs.push_back({pack.pack, PersonTemplate(runtime, pack.securityGuard),
                                  PersonTemplate(runtime, pack.shopAssistant),
                                  PersonTemplate(runtime, pack.shopper)});
    }
    return config;
}

// `n` counts from 0 and the name from 1, so the first person becomes "NPC Placeholder 1". The
// order of the calls is the order of the children under the manager.
void AddNPCPlaceholder(engine::Scene& scene, engine::GameObject& manager,
                       const LevelNPCPlacement& npc, size_t n) {
    engine::GameObject& object =
        scene.CreateGameObject("NPC Placeholder " + std::to_string(n + 1), &manager);
    object.GetTransform().SetPosition(npc.position);
    auto& placeholder = object.AddComponent<S::NPC::NPCPlaceholder>();
    placeholder.NPCType = npc.type;
    placeholder.StaticNPC = npc.isStatic;
    placeholder.ActionDirection = npc.direction;
    placeholder.Animate = npc.animate;
    placeholder.MovementSpeed = npc.speed;
    placeholder.LoopBack = npc.loopBack;
    placeholder.InitialMovementDelay = npc.initialDelay;
    placeholder.IsPauseable = npc.pauseable;
    // A standing person gets no route object at all, so only walking people have waypoints below
    // them.
    if (npc.isStatic) {
        return;
    }
    // The name comes from the placeholder's own constant rather than a literal, so the two cannot
    // drift apart. The waypoints are added in walking order, which their order as children
    // preserves.
    engine::GameObject& route =
        scene.CreateGameObject(S::NPC::NPCPlaceholder::WAYPOINTS_NAME, &object);
    for (size_t i = 0; i < npc.waypoints.size(); ++i) {
        engine::GameObject& point =
            scene.CreateGameObject("Waypoint " + std::to_string(i + 1), &route);
        point.GetTransform().SetPosition(npc.waypoints[i].position);
        point.AddComponent<S::NPC::NPCWaypoint>().WaitAtWaypoint = npc.waypoints[i].wait;
    }
}

namespace {

// The manager replaces the placeholders when it wakes; a move-count level
// destroys it, people and all.
void Build(LevelBuild& build) {
    engine::GameObject& object = build.scene.CreateGameObject("NPCs");
    auto& manager = object.AddComponent<S::NPC::NPCManager>();
    manager.savedDataScriptableObject = build.runtime.SavedData();
    // Prefabs for every pack are handed over along with the saved data; nothing is chosen here.
    manager.NPCPrefabConfig = NPCTemplates(build.runtime);
    const auto& npcs = build.map.Objects<LevelNPCPlacement>();
    for (size_t i = 0; i < npcs.size(); ++i) {
        AddNPCPlaceholder(build.scene, object, npcs[i], i);
    }
    build.parts.npcManager = &manager;
}

}  // namespace

MapObjectKind NPCsKind() {
    // The false makes the layer optional: a map without it is read as having no people instead of
    // being refused.
    return {"NPCs", false, &Read, MapObjectKind::Step::Actors, &Build};
}

}  // namespace scenes
