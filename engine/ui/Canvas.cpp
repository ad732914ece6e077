/*
 * Works out how many screen pixels a canvas unit covers and lists a scene's root canvases in
 * drawing order. Scale settings are read from the root, so a nested canvas scales as its root does
 * whatever its own settings say. Awake and OnDestroy add and remove the canvas in the scene's
 * EventSystem, whose list SceneCanvases filters.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"

namespace engine {

float Canvas::ScaleFactor(Vector2 screenSize) const {
    const Canvas& root = RootCanvas();
    // Sizes of zero or less have no usable logarithm, so they give scale 1, which also keeps
    // CanvasRect from dividing by zero.
    if (root.scaleMode_ == ScaleMode::ConstantPixelSize || root.referenceResolution_.x <= 0.0f ||
        root.referenceResolution_.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f) {
        return 1.0f;
    }
    // Blending in log space keeps a screen twice as wide and half as high at scale 1.
    const float logWidth = std::log2(screenSize.x / root.referenceResolution_.x);
    const float logHeight = std::log2(screenSize.y / root.referenceResolution_.y);
    switch (root.matchRule_) {
        // For an 800 x 600 reference on a 1600 x 600 screen the logs are 1 and 0: Expand gives
        // scale 1 and a 1600 x 600 canvas, Shrink gives 2 and an 800 x 300 one.
        case Match::Expand:
            return std::exp2(std::min(logWidth, logHeight));
        case Match::Shrink:
            return std::exp2(std::max(logWidth, logHeight));
        case Match::WidthOrHeight:
            break;
    }
    // The setter stores any number, so the range is enforced here. On that same screen a match of
    // 0.5 gives 2^0.5, about 1.41.
    const float match = std::clamp(root.match_, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

Rect Canvas::CanvasRect(Vector2 screenSize) const {
    const float scale = ScaleFactor(screenSize);
    return {0.0f, 0.0f, screenSize.x / scale, screenSize.y / scale};
}

Vector2 Canvas::ScreenSize() const {
    const AppServices& app = GetContext().app;
    return {static_cast<float>(app.ScreenWidth()), static_cast<float>(app.ScreenHeight())};
}

const Canvas& Canvas::RootCanvas() const {
    const Canvas* root = this;
    // The climb doesn't stop at the first canvas found, so the outermost one wins.
    for (const GameObject* object = GetGameObject().Parent(); object != nullptr;
         object = object->Parent()) {
        if (const Canvas* canvas = object->GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return *root;
}

void Canvas::Awake() {
    GetScene().System<EventSystem>().AddCanvas(*this);
}

void Canvas::OnDestroy() {
    GetScene().System<EventSystem>().RemoveCanvas(*this);
}

bool Canvas::IsRootCanvas() const {
    return &RootCanvas() == this;
}

std::vector<Canvas*> Canvas::SceneCanvases(const Scene& scene) {
    std::vector<Canvas*> canvases;
    auto& events = const_cast<Scene&>(scene).System<EventSystem>();
    for (Canvas* canvas : events.Canvases()) {
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) {
            canvases.push_back(canvas);
        }
    }
    // The sort must be stable to keep canvases of equal SortOrder in the order the EventSystem
    // lists them.
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->SortOrder() < b->SortOrder();
    });
    return canvases;
}

}  // namespace engine
