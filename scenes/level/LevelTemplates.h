#pragma once

#include <string>

#include "engine/core/Prefab.h"
#include "level/Items/ItemFactory.h"
#include "progress/Prizes/PrizePrefabConfig.h"

namespace engine {
class Animator;
class GameObject;
class SpriteTable;
}  // namespace engine

namespace scenes {

class GameRuntime;

// The templates a level copies its actors from, one per prize, built from the
// configuration assets. A template is a builder: every copy is a fresh tree.
class LevelTemplates {
public:
    explicit LevelTemplates(GameRuntime& runtime) : runtime_(runtime) {}

    // One shopper template per character prize; each carries its own trolley manager.
    Assets::Scripts::Prizes::PrizePrefabConfig Characters();
    // One trolley template per shopping-cart prize.
    Assets::Scripts::Prizes::PrizePrefabConfig Trolleys();
    // One item template per item pack and kind.
    Assets::Scripts::Items::ItemFactory Items();

    // A sprite renderer and an animator playing the table's states on it.
    static engine::Animator& AddAnimatedSprite(engine::GameObject& object,
                                               const engine::SpriteTable& table);

private:
    engine::Prefab Shopper(const std::string& sprites,
                           Assets::Scripts::Prizes::PrizePrefabConfig trolleys);
    engine::Prefab Trolley(const std::string& sprites);
    engine::Prefab Item(const std::string& sprites, const std::string& sprite,
                        const std::string& shadow);

    GameRuntime& runtime_;
};

}  // namespace scenes
