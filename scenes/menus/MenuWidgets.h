#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/Text.h"
#include "scenes/level/UiKit.h"

namespace engine {
class Button;
class Dropdown;
class GameObject;
class Slider;
class Image;
class Scene;
}  // namespace engine

namespace scenes {

class GameRuntime;

// The pieces every menu scene is made of, placed by config/menus.json:
// themed panels and buttons with localised labels. Buttons and panels wear
// the selected supermarket's menu colour and follow it when it changes.
class MenuWidgets {
public:
    using Align = engine::Text::Alignment;

    MenuWidgets(GameRuntime& runtime, engine::Scene& scene);
    ~MenuWidgets();

    UiKit& Kit() { return *kit_; }
    const HudConfig& Config() const { return kit_->Config(); }
    engine::Scene& Scene() { return scene_; }

    engine::GameObject& Canvas(const std::string& name, int sortOrder);
    // An empty object over the whole of its parent (a menu's root).
    engine::GameObject& Fill(const std::string& name, engine::GameObject& parent);
    engine::Image& Image(const std::string& name, engine::GameObject& parent,
                         const std::string& layout, int index = 0);
    // An image tinted with the theme's menu colour.
    engine::Image& Themed(const std::string& name, engine::GameObject& parent,
                          const std::string& layout, int index = 0);
    // A text of the string table, kept in the player's language.
    engine::Text& Label(const std::string& name, engine::GameObject& parent,
                        const std::string& layout, const std::string& key, float size,
                        Align alignment = Align::MiddleCenter, int index = 0);
    engine::Text& Plain(const std::string& name, engine::GameObject& parent,
                        const std::string& layout, const std::string& text, float size,
                        Align alignment = Align::MiddleCenter, int index = 0);
    // A themed button with a localised label; onClick may be empty.
    engine::Button& Button(const std::string& name, engine::GameObject& parent,
                           const std::string& layout, const std::string& key,
                           std::function<void()> onClick, int index = 0);
    // The same, locking its panel (OnClickDisableCanvasGroup) when clicked.
    engine::Button& LockingButton(const std::string& name, engine::GameObject& parent,
                                  const std::string& layout, const std::string& key,
                                  std::function<void()> onClick, int index = 0);
    // A round button with an icon of the sprite tables.
    engine::Button& IconButton(const std::string& name, engine::GameObject& parent,
                               const std::string& layout, const std::string& icon,
                               const std::string& iconLayout, std::function<void()> onClick,
                               int index = 0);
    // A drop-down whose caption shows the chosen option.
    engine::Dropdown& Dropdown(const std::string& name, engine::GameObject& parent,
                               const std::string& layout);
    // A slider from 0 to 1 with its fill and handle.
    engine::Slider& Slider(const std::string& name, engine::GameObject& parent,
                           const std::string& layout);
    void Bind(engine::Button& button, std::function<void()> onClick);
    void Theme(engine::Image& image);

private:
    engine::Button& Labelled(engine::Button& button, const std::string& key,
                             std::function<void()> onClick);

    GameRuntime& runtime_;
    engine::Scene& scene_;
    std::unique_ptr<UiKit> kit_;
};

}  // namespace scenes
