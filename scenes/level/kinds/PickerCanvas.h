#pragma once

#include <string>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace scenes {

struct LevelBuild;

// A random picker's own canvas: its announcement on a ribbon and its skip
// button, above the heads-up display and below the in-game menus (a pause
// covers the show).
struct PickerCanvas {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* caption = nullptr;
    engine::Button* skipButton = nullptr;
};

// Made before the picker, so that its texts are looked up before the picker
// hides the canvas.
PickerCanvas BuildPickerCanvas(LevelBuild& build, const std::string& canvasName,
                               const std::string& captionName, const std::string& captionKey);

}  // namespace scenes
