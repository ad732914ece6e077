/*
 * Makes the templates from which a level's shoppers, trolleys and items are copied. The public
 * methods walk the configured content and build one template per entry. Each private builder looks
 * up sprites, sounds and sizes once, then returns a prefab whose function creates a new object
 * tree whenever a copy is made. Shoppers also carry the full set of trolley templates, so their
 * trolley manager can make a trolley later.
 */
#include "scenes/level/LevelTemplates.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/Character/Character.h"
#include "level/Items/Hover.h"
#include "level/Items/Item.h"
#include "level/Trolley/Trolley.h"
#include "level/Trolley/TrolleyManager.h"
#include "scenes/GameContent.h"
#include "scenes/GameRuntime.h"
#include "scenes/level/LevelLayers.h"

namespace scenes {
namespace {

namespace S = Assets::Scripts;

}  // namespace

// Returns only the animator; a caller that needs the renderer fetches it from the object
// afterwards. The renderer is added first because the animator is pointed at it.
engine::Animator& LevelTemplates::AddAnimatedSprite(engine::GameObject& object,
                                                    const engine::SpriteTable& table) {
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SetSortingOrder(1);
    // The first sprite gives the object a picture before an animation sets one. With an empty
    // table the renderer is left without a sprite.
    if (!table.Sprites().empty()) {
        renderer.SetSprite(table.Sprites().front());
    }
    auto& animator = object.AddComponent<engine::Animator>();
    animator.SetController(table.Controller());
    animator.SetSpriteRenderer(&renderer);
    return animator;
}

S::Prizes::PrizePrefabConfig LevelTemplates::Characters() {
    S::Prizes::PrizePrefabConfig config;
    for (const CharacterTemplateConfig& character : runtime_.Content().Characters()) {
        // Trolleys() runs anew for each character, so every shopper template holds its own set: 3
        // characters and 4 trolleys make 12 trolley templates.
        config.prefabs.push_back({character.prize, Shopper(character.sprites, Trolleys())});
    }
    return config;
}

S::Prizes::PrizePrefabConfig LevelTemplates::Trolleys() {
    S::Prizes::PrizePrefabConfig config;
    for (const TrolleyTemplateConfig& trolley : runtime_.Content().Trolleys()) {
        config.prefabs.push_back({trolley.prize, Trolley(trolley.sprites)});
    }
    return config;
}

S::Items::ItemFactory LevelTemplates::Items() {
    S::Items::ItemFactory factory;
    for (const ItemTemplateConfig& item : runtime_.Content().Items()) {
        // Pack and kind are stored beside the template as the entry's key; the sprites alone would
        // not tell which item it is.
        factory.items.push_back(
            {item.pack, item.kind, Item(item.sprites, item.sprite, item.shadow)});
    }
    return factory;
}

engine::Prefab LevelTemplates::Shopper(const std::string& sprites,
                                       S::Prizes::PrizePrefabConfig trolleys) {
    GameContent& content = runtime_.Content();
    const engine::SpriteTable* table = &content.SpriteTableAt(sprites);
    // An empty sound name means no sound: the clip stays null, but the shopper still gets its
    // audio source, which the character refers to.
    auto personSound = content.PersonSound().empty()
                           ? nullptr
                           : content.Clip(runtime_.Context().audio, content.PersonSound());
    const float radius = content.ShopperColliderRadius();
    auto* savedData = &runtime_.SavedData();
    // Everything is captured by value, and AddAnimatedSprite is static, so the prefab does not
    // depend on this LevelTemplates object. The sprite table and the saved data are captured as
    // plain pointers, though, and must outlive the prefab.
    return engine::Prefab(
        [=](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& shopper = scene.CreateGameObject("Shopper", parent);
            shopper.SetTag(S::Character::Character::CHARACTER_TAG);
            auto& collider = shopper.AddComponent<engine::CircleCollider2D>();
            collider.SetRadius(radius);
            collider.SetLayer(LevelLayers::kShopper);
            engine::Animator& animator = AddAnimatedSprite(shopper, *table);
            auto& person = shopper.AddComponent<engine::AudioSource>();
            person.SetClip(personSound);
            // An empty child marks where the trolley goes, so the place moves along with the
            // shopper.
            engine::GameObject& place = scene.CreateGameObject("Trolley Place", &shopper);
            auto& trolleyManager = shopper.AddComponent<S::Trolley::TrolleyManager>();
            trolleyManager.trolleyPlaceholder = &place;
            trolleyManager.SetConfig(trolleys);
            trolleyManager.savedDataScriptableObject = *savedData;
            auto& character = shopper.AddComponent<S::Character::Character>();
            character.animator = &animator;
            character.audioSource = &person;
            character.trolleyManager = &trolleyManager;
            return shopper;
        });
}

engine::Prefab LevelTemplates::Trolley(const std::string& sprites) {
    GameContent& content = runtime_.Content();
    const engine::SpriteTable* table = &content.SpriteTableAt(sprites);
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    // The clips are fetched once per template and held by shared pointers, so all copies of a
    // trolley share the same sounds. With no crash sounds configured the list is simply empty.
    for (const std::string& sound : content.CrashSounds()) {
        clips.push_back(content.Clip(runtime_.Context().audio, sound));
    }
    const float volume = content.CrashVolume();
    return engine::Prefab(
        [=](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& object = scene.CreateGameObject("Trolley", parent);
            engine::Animator& animator = AddAnimatedSprite(object, *table);
            auto& source = object.AddComponent<engine::AudioSource>();
            source.SetVolume(volume);
            auto& trolley = object.AddComponent<S::Trolley::Trolley>();
            trolley.animator = &animator;
            trolley.audioSource = &source;
            // AddAnimatedSprite has already put the renderer on this object, so it is looked up
            // here and not added a second time.
            trolley.spriteRenderer = object.GetComponent<engine::SpriteRenderer>();
            trolley.SetCrashingAudioClips(clips);
            return object;
        });
}

engine::Prefab LevelTemplates::Item(const std::string& sprites, const std::string& sprite,
                                    const std::string& shadow) {
    GameContent& content = runtime_.Content();
    const engine::SpriteTable* table = &content.SpriteTableAt(sprites);
    const auto picture = table->FindSprite(sprite);
    // No shadow name gives a null sprite, and the prefab below then leaves out the shadow object
    // altogether.
    const auto shadowSprite = shadow.empty() ? nullptr : table->FindSprite(shadow);
    const float radius = content.ItemColliderRadius();
    const float speed = content.ItemHoverSpeed();
    const float amplitude = content.ItemHoverAmplitude();
    return engine::Prefab(
        [=](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& item = scene.CreateGameObject("Item", parent);
            item.SetTag(S::Items::Item::ITEM_TAG);
            item.AddComponent<engine::CircleCollider2D>().SetRadius(radius);
            // The picture bobs on a child, so that the collider stays on its cell.
            engine::GameObject& pictureObject = scene.CreateGameObject("Picture", &item);
            engine::Animator& animator = AddAnimatedSprite(pictureObject, *table);
            // Replaces the table's first sprite, which AddAnimatedSprite has just set, with this
            // item's own. It must come after that call, or items sharing a table would all start
            // with the same picture.
            pictureObject.GetComponent<engine::SpriteRenderer>()->SetSprite(picture);
            auto& hover = pictureObject.AddComponent<S::Items::Hover>();
            hover.SetVerticalSpeed(speed);
            hover.SetAmplitude(amplitude);
            if (shadowSprite) {
                // The shadow hangs on the item and not on the bobbing picture, so it stays on the
                // ground while the picture moves.
                engine::GameObject& shadowObject = scene.CreateGameObject("Shadow", &item);
                auto& renderer = shadowObject.AddComponent<engine::SpriteRenderer>();
                renderer.SetSprite(shadowSprite);
            }
            // The item component sits on the root with the tag and the collider, but drives the
            // animator of the picture child.
            item.AddComponent<S::Items::Item>().animator = &animator;
            return item;
        });
}

}  // namespace scenes
