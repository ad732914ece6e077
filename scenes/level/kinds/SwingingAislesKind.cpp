/*
 * Places shelves that swing across the path, with their type and timing taken from the map. Read
 * checks the points and their custom properties and stores placements; Build creates the manager
 * with a template per theme and a placeholder per stored aisle. The timing travels on the
 * placeholder, while the template holds what is the same for aisles of one look: sprites, outline
 * and sound. The manager brings the two together when it wakes.
 */
#include "scenes/level/kinds/SwingingAislesKind.h"

#include <string>

#include "actors/SwingingAisles/SwingingAisle.h"
#include "actors/SwingingAisles/SwingingAislePlaceholder.h"
#include "actors/SwingingAisles/SwingingAislesManager.h"
#include "engine/animation/Animator.h"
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
#include "scenes/level/LevelTemplates.h"

namespace scenes {
namespace {

namespace S = Assets::Scripts;
using S::SwingingAisles::SwingingAisleType;

// Faults do not stop the loop: a faulty aisle is still stored, so that a single reading reports
// the problems of all aisles in the layer.
void Read(const engine::TiledLayer& layer, LevelMapReading& reading) {
    auto& aisles = reading.Level().Objects<LevelSwingingAislePlacement>();
    for (const engine::TiledObject& object : layer.objects) {
        const std::string where = LevelMapReading::Describe(object) + " in \"SwingingAisles\"";
        const MapTile tile = reading.TileOf(object);
        if (reading.HasWalkableLayer() && !reading.IsWalkable(tile)) {
            reading.Fault(where + " lies off the walkable path" + LevelMapReading::At(tile));
        }
        LevelSwingingAislePlacement aisle;
        aisle.position = LevelMapReading::StandingPoint(tile);
        const std::string type = object.properties.GetString("type");
        // "SwingAbove" and a missing type both keep the placement's zero-initialised type, so this
        // relies on SwingAbove being the enum's zero value. An unknown type is reported and keeps
        // that value too.
        if (type == "SwingBelow") {
            aisle.type = SwingingAisleType::SwingBelow;
        } else if (type != "SwingAbove" && !type.empty()) {
            reading.Fault(where + " has the unknown type \"" + type +
                          "\" (SwingAbove or SwingBelow)");
        }
        // The fallbacks 0, 4 and 1 match the defaults in LevelSwingingAislePlacement; change them
        // in both places.
        aisle.initialDelay =
            reading.OptionalFloat(object.properties, "initialDelay", 0.0f, where + " ");
        aisle.swingDelay =
            reading.OptionalFloat(object.properties, "swingDelay", 4.0f, where + " ");
        aisle.swingSpeed = reading.OptionalInt(object.properties, "swingSpeed", 1, where + " ");
        // Zero is a valid delay but not a valid speed: delays of 0 and 0 with speed 1 pass, while
        // speed 0 is a fault.
        if (aisle.initialDelay < 0.0f || aisle.swingDelay < 0.0f || aisle.swingSpeed < 1) {
            reading.Fault(where + " has a negative delay or a swing speed below 1");
        }
        aisles.push_back(aisle);
    }
}

}  // namespace

// Clip and volume are captured by value, but the sprite table by pointer, so the content that owns
// the table must outlive the prefab and keep the table where it is.
engine::Prefab AisleTemplate(GameRuntime& runtime, const ThemedTemplateConfig& look) {
    GameContent& content = runtime.Content();
    const HazardConfig& config = content.SwingingAisles();
    const engine::SpriteTable* table = &content.SpriteTableAt(look.sprites);
    const auto swing = content.Clip(runtime.Context().audio, config.sound);
    const float volume = config.volume;
    return engine::Prefab(
        [=](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            using S::SwingingAisles::SwingingAisle;
            engine::GameObject& object = scene.CreateGameObject("Swinging Aisle", parent);
            object.SetTag(S::Character::Character::SWINGING_AISLE_TAG);
            auto& collider = object.AddComponent<engine::PolygonCollider2D>();
            // The collider starts with the outline of the aisle at rest, which the SwingingAisle
            // class itself defines, so that shape is kept in one place.
            collider.SetPoints(SwingingAisle::RestingOutline());
            // This call also gives the object the sprite renderer that GetComponent fetches below,
            // so it has to come first.
            engine::Animator& animator = LevelTemplates::AddAnimatedSprite(object, *table);
            auto& source = object.AddComponent<engine::AudioSource>();
            source.SetClip(swing);
            source.SetVolume(volume);
            auto& aisle = object.AddComponent<SwingingAisle>();
            // The aisle is handed the components of its own object on each call, so two aisles
            // from one template do not share an animator, a sound source or a collider.
            aisle.animator = &animator;
            aisle.audioSource = &source;
            aisle.collider2d = &collider;
            aisle.spriteRenderer1 = object.GetComponent<engine::SpriteRenderer>();
            return object;
        });
}

// Looks with different themes get separate templates; the theme stored beside a template tells
// which look it belongs to.
Assets::Scripts::SwingingAisles::SwingingAisleConfig AisleTemplates(GameRuntime& runtime) {
    Assets::Scripts::SwingingAisles::SwingingAisleConfig config;
    for (const ThemedTemplateConfig& look : runtime.Content().SwingingAisles().templates) {
        config.prefabs.push_back({look.theme, AisleTemplate(runtime, look)});
    }
    return config;
}

// Placeholders follow the order of the list, and their names count from 1: index 0 becomes
// "Swinging Aisle Placeholder 1".
void AddAislePlaceholders(engine::Scene& scene, engine::GameObject& manager,
                          const std::vector<LevelSwingingAislePlacement>& aisles) {
    for (size_t i = 0; i < aisles.size(); ++i) {
        engine::GameObject& placeholderObject =
            scene.CreateGameObject("Swinging Aisle Placeholder " + std::to_string(i + 1), &manager);
        placeholderObject.GetTransform().SetPosition(aisles[i].position);
        auto& placeholder =
            placeholderObject.AddComponent<S::SwingingAisles::SwingingAislePlaceholder>();
        // Type and timing are copied unchanged, since the range checks were made in Read. Another
        // caller must pass delays of at least 0 and a speed of at least 1 to keep the same rule.
        placeholder.SwingingIsleType = aisles[i].type;
        placeholder.InitialDelay = aisles[i].initialDelay;
        placeholder.SwingDelay = aisles[i].swingDelay;
        placeholder.SwingSpeed = aisles[i].swingSpeed;
    }
}

namespace {

// The manager replaces the placeholders when it wakes and sets the aisles swinging.
void Build(LevelBuild& build) {
    // Config and placeholders are set while the level is being built, because the manager needs
    // both when it wakes.
    engine::GameObject& object = build.scene.CreateGameObject("Swinging Aisles");
    auto& manager = object.AddComponent<S::SwingingAisles::SwingingAislesManager>();
    manager.savedDataScriptableObject = build.runtime.SavedData();
    manager.config = AisleTemplates(build.runtime);
    AddAislePlaceholders(build.scene, object, build.map.Objects<LevelSwingingAislePlacement>());
    build.parts.swingingAislesManager = &manager;
}

}  // namespace

// The reader and builder share only the placements stored on the map, under the layer name given
// here.
MapObjectKind SwingingAislesKind() {
    return {"SwingingAisles", false, &Read, MapObjectKind::Step::Actors, &Build};
}

}  // namespace scenes
