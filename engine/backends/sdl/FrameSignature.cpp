#include "engine/backends/sdl/FrameSignature.h"

#include <cstring>
#include <functional>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/grid/Tilemap.h"
#include "engine/grid/TilemapRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"

namespace engine::sdl {

FrameSignature FrameSignature::Of(Scene& scene, PixelSize output) {
    FrameSignature signature;
    signature.Add(static_cast<int64_t>(output.width));
    signature.Add(static_cast<int64_t>(output.height));
    signature.AddCameras(scene, output);
    signature.AddInterfaces(scene, output);
    return signature;
}

void FrameSignature::Add(float value) {
    // memcpy rather than std::bit_cast: the browser build's standard library lacks it.
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Add(static_cast<uint64_t>(bits));
}

void FrameSignature::Add(std::string_view text) {
    Add(static_cast<uint64_t>(std::hash<std::string_view>{}(text)));
}

void FrameSignature::Add(Vector3 value) {
    Add(value.x);
    Add(value.y);
    Add(value.z);
}

void FrameSignature::Add(Color value) {
    Add(value.r);
    Add(value.g);
    Add(value.b);
    Add(value.a);
}

void FrameSignature::Add(const Rect& value) {
    Add(value.x);
    Add(value.y);
    Add(value.width);
    Add(value.height);
}

void FrameSignature::AddCameras(Scene& scene, PixelSize output) {
    const Vector2 screen{static_cast<float>(output.width), static_cast<float>(output.height)};
    const RenderList& list = scene.System<RenderList>();
    std::vector<DrawItem> items;
    for (const Camera* camera : Camera::SceneCameras(scene)) {
        const Rect world = camera->WorldRect(screen);
        Add(camera->InstanceId());
        Add(world);
        Add(camera->PixelRect(screen));
        Add(camera->BackgroundColor());
        for (const TilemapRenderer* layer : list.TilemapRenderers()) {
            const Tilemap* tilemap = layer->GetTilemap();
            Add(layer->InstanceId());
            Add(layer->IsActiveAndEnabled());
            Add(tilemap != nullptr ? tilemap->Version() : uint64_t{0});
            Add(layer->GetTransform().Position());
            Add(layer->GetColor());
        }
        list.Collect(items, RenderList::View{world.Min(), world.Max()});
        for (const DrawItem& item : items) {
            if (item.tilemapRenderer == nullptr) {
                AddSprite(item);
            }
        }
    }
}

void FrameSignature::AddSprite(const DrawItem& item) {
    Add(item.sprite);
    Add(item.sprite != nullptr ? std::string_view(item.sprite->image) : std::string_view());
    Add(item.position);
    Add(item.color);
    Add(item.flipX);
    Add(item.flipY);
    if (item.spriteRenderer != nullptr) {
        const Transform& transform = item.spriteRenderer->GetTransform();
        Add(item.spriteRenderer->InstanceId());
        Add(transform.LossyScale());
        Add(transform.Rotation());
    }
}

void FrameSignature::AddInterfaces(const Scene& scene, PixelSize output) {
    const Vector2 screen{static_cast<float>(output.width), static_cast<float>(output.height)};
    for (const UiDrawItem& item : UiDrawList::Build(scene, screen)) {
        if (item.graphic == nullptr) {
            continue;
        }
        Add(item.graphic->InstanceId());
        Add(item.graphic->Version());
        Add(item.screenRect);
        Add(item.color);
        Add(item.clip.has_value());
        if (item.clip) {
            Add(*item.clip);
        }
    }
}

}  // namespace engine::sdl
