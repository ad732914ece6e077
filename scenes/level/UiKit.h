#pragma once

#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "scenes/GameContent.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
struct Sprite;
}  // namespace engine

namespace scenes {

// Small helpers that make interface objects placed as hud.json says.
class UiKit {
public:
    UiKit(GameContent& content, engine::Scene& scene);
    // Placed by another layout file; its sprites are looked up in its own
    // table first, then in the heads-up display's.
    UiKit(GameContent& content, const HudConfig& layout, engine::Scene& scene);

    const HudConfig& Config() const { return hud_; }
    // The canvas every interface object of the level hangs under.
    engine::GameObject& Canvas(const std::string& name, int sortOrder);
    // An object placed by the layout entry; `index` moves it along a row.
    engine::GameObject& Element(const std::string& name, engine::GameObject& parent,
                                const std::string& layout, int index = 0);
    // The same, with an image of the entry's sprite.
    engine::Image& ImageElement(const std::string& name, engine::GameObject& parent,
                                const std::string& layout, int index = 0);
    engine::Text& TextElement(const std::string& name, engine::GameObject& parent,
                              const std::string& layout, const std::string& text, float size,
                              engine::Text::Alignment alignment, int index = 0);
    engine::Button& ButtonOn(engine::GameObject& object);
    std::shared_ptr<const engine::Sprite> Sprite(const std::string& name) const;
    // The drawn animations of the heads-up display's sprite table.
    const engine::AnimatorController* Animations() const { return sprites_.Controller().get(); }

private:
    const HudConfig& hud_;
    const engine::SpriteTable& sprites_;
    const engine::SpriteTable* ownSprites_ = nullptr;
    engine::Scene& scene_;
};

}  // namespace scenes
