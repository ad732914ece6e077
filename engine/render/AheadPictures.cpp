/*
 * Gathers the distinct pictures under one object into a list of draw items that say only what to
 * rasterise. Collect walks the sprite renderers, then the animators, then the tilemaps, and passes
 * each picture to Add, which drops repeats through one set shared by the whole walk. The first to
 * bring a picture at a given scale therefore decides which renderer its item names.
 */
#include "engine/render/AheadPictures.h"

#include <cmath>
#include <set>
#include <tuple>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/grid/Tilemap.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

// The same picture at the same scale makes the same raster: one item is enough.
using PictureKey = std::tuple<const Sprite*, float, float>;

void Add(const Sprite* sprite, const SpriteRenderer* renderer, std::set<PictureKey>& seen,
         std::vector<DrawItem>& out) {
    if (sprite == nullptr) {
        return;
    }
    Vector2 scale{1.0f, 1.0f};
    if (renderer != nullptr) {
        scale = renderer->GetTransform().LossyScale().XY();
    }
    // The sign of a scale only mirrors the picture, so scales (-2, 1) and (2, 1) share one key and
    // yield one item.
    if (!seen.emplace(sprite, std::fabs(scale.x), std::fabs(scale.y)).second) {
        return;
    }
    DrawItem item;
    item.sprite = sprite;
    item.spriteRenderer = renderer;
    out.push_back(item);
}

}  // namespace

void AheadPictures::Collect(std::vector<DrawItem>& out, bool watched) const {
    std::set<PictureKey> seen;
    const GameObject& root = GetGameObject();
    for (const SpriteRenderer* renderer : root.GetComponentsInChildren<SpriteRenderer>(true)) {
        Add(renderer->GetSprite().get(), renderer, seen, out);
    }
    for (const Animator* animator : root.GetComponentsInChildren<Animator>(true)) {
        const SpriteRenderer* renderer = animator->GetSpriteRenderer();
        if (renderer == nullptr || animator->Controller() == nullptr) {
            continue;
        }
        if (watched && everyStateOfShown && animator->GetGameObject().ActiveInHierarchy()) {
            for (const AnimationClip& state : animator->Controller()->States()) {
                for (const SpritePtr& frame : state.frames) {
                    Add(frame.get(), renderer, seen, out);
                }
            }
        } else if (const AnimationClip* state =
                       animator->Controller()->FindState(animator->CurrentStateName())) {
            // Frames equal to the sprite the renderer shows now were added by the first loop and
            // are dropped here.
            for (const SpritePtr& frame : state->frames) {
                Add(frame.get(), renderer, seen, out);
            }
        }
    }
    for (const Tilemap* tilemap : root.GetComponentsInChildren<Tilemap>(true)) {
        for (const auto& [cell, tile] : tilemap->Tiles()) {
            // Tiles are keyed at scale 1, so a sprite already brought by a renderer at that scale
            // adds nothing.
            Add(tile->GetSprite().get(), nullptr, seen, out);
        }
    }
}

}  // namespace engine
