/*
 * Places puddles on the path, from points in the map to objects the spillage manager can replace.
 * Read turns the points of the layer into standing points; Build creates the manager, gives it a
 * template per theme and hangs a placeholder under it for each stored point. The template and
 * placeholder functions take no LevelBuild, so they also work apart from a map.
 */
#include "scenes/level/kinds/SpillagesKind.h"

#include "actors/Spillages/Spillage.h"
#include "actors/Spillages/SpillagesManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tiled/TiledMap.h"
#include "level/Character/Character.h"
#include "scenes/GameContent.h"
#include "scenes/GameRuntime.h"
#include "scenes/LevelMap.h"
#include "scenes/level/LevelMapReading.h"
#include "scenes/level/LevelParts.h"

namespace scenes {
namespace {

namespace S = Assets::Scripts;

// The puddle's trigger covers most of its cell: the shopper's probe at the
// cell's standing point finds it, a shopper on a neighbouring cell does not touch it.
constexpr float kColliderScale = 0.9f;

void Read(const engine::TiledLayer& layer, LevelMapReading& reading) {
    auto& spillages = reading.Level().Objects<LevelSpillagePlacement>();
    for (const engine::TiledObject& object : layer.objects) {
        const MapTile tile = reading.TileOf(object);
        // The path can only be checked when the map has a walkable layer. A puddle off the path is
        // reported but still added, so one pass reports the faults of the whole layer.
        if (reading.HasWalkableLayer() && !reading.IsWalkable(tile)) {
            reading.Fault(LevelMapReading::Describe(object) +
                          " in \"Spillages\" lies off the walkable path" +
                          LevelMapReading::At(tile));
        }
        spillages.push_back({LevelMapReading::StandingPoint(tile)});
    }
}

}  // namespace

// Picture, sound and volume are looked up once, here, and captured by value. The maker function
// then needs neither the runtime nor the look when it is called later, possibly many times.
engine::Prefab SpillageTemplate(GameRuntime& runtime, const ThemedTemplateConfig& look) {
    GameContent& content = runtime.Content();
    const HazardConfig& config = content.Spillages();
    const auto picture = content.SpriteTableAt(look.sprites).FindSprite(look.sprite);
    const auto splash = content.Clip(runtime.Context().audio, config.sound);
    const float volume = config.volume;
    return engine::Prefab(
        [=](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& object = scene.CreateGameObject("Spillage", parent);
            object.SetTag(S::Character::Character::SPILLAGE_TAG);
            // The diamond is twice as wide as it is high, 0.9 by 0.45, which follows the flat
            // shape of a cell seen at an angle.
            object.AddComponent<engine::PolygonCollider2D>().SetDiamond(kColliderScale,
                                                                        kColliderScale * 0.5f);
            // Drawn with the floor, under every figure.
            object.AddComponent<engine::SpriteRenderer>().SetSprite(picture);
            auto& source = object.AddComponent<engine::AudioSource>();
            source.SetClip(splash);
            source.SetVolume(volume);
            object.AddComponent<S::Spillages::Spillage>();
            return object;
        });
}

// Pairs a template with its theme for each configured look, in the order of the configuration.
Assets::Scripts::Spillages::SpillagesConfig SpillageTemplates(GameRuntime& runtime) {
    Assets::Scripts::Spillages::SpillagesConfig config;
    for (const ThemedTemplateConfig& look : runtime.Content().Spillages().templates) {
        config.prefabs.push_back({look.theme, SpillageTemplate(runtime, look)});
    }
    return config;
}

void AddSpillagePlaceholders(engine::Scene& scene, engine::GameObject& manager,
                             const std::vector<LevelSpillagePlacement>& spillages) {
    for (size_t i = 0; i < spillages.size(); ++i) {
        // Names count from 1, so index 0 becomes "Spillage Placeholder 1". The placeholder carries
        // nothing but its position; the look comes from the manager's config.
        engine::GameObject& placeholder =
            scene.CreateGameObject("Spillage Placeholder " + std::to_string(i + 1), &manager);
        placeholder.GetTransform().SetPosition(spillages[i].position);
    }
}

namespace {

// The manager replaces the placeholders when it wakes; a move-count level
// destroys it, puddles and all.
void Build(LevelBuild& build) {
    // The manager gets its saved data, its templates and its placeholders here, before it wakes,
    // because it works from them at that moment.
    engine::GameObject& object = build.scene.CreateGameObject("Spillages");
    auto& manager = object.AddComponent<S::Spillages::SpillagesManager>();
    manager.savedDataScriptableObject = build.runtime.SavedData();
    manager.config = SpillageTemplates(build.runtime);
    AddSpillagePlaceholders(build.scene, object, build.map.Objects<LevelSpillagePlacement>());
    build.parts.spillagesManager = &manager;
}

}  // namespace

// Ties the layer's name to its reader and builder. The builder runs in the actors step and leaves
// the manager in the level parts for later steps.
MapObjectKind SpillagesKind() {
    return {"Spillages", false, &Read, MapObjectKind::Step::Actors, &Build};
}

}  // namespace scenes
