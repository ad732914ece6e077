/*
 * Enters the renderer in its scene's RenderList when enabled and takes it out when disabled.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Scene.h"
#include "engine/render/RenderList.h"

namespace engine {

void SpriteRenderer::OnEnable() {
    GetScene().System<RenderList>().Register(*this);
}

void SpriteRenderer::OnDisable() {
    GetScene().System<RenderList>().Unregister(*this);
}

}  // namespace engine
