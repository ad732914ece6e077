/*
 * Links the renderer to its scene's RenderList, registering on enable and unregistering on
 * disable, and looks up the Tilemap afresh on each call.
 */
#include "engine/grid/TilemapRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/grid/Tilemap.h"
#include "engine/render/RenderList.h"

namespace engine {

Tilemap* TilemapRenderer::GetTilemap() const {
    return GetGameObject().GetComponent<Tilemap>();
}

void TilemapRenderer::OnEnable() {
    GetScene().System<RenderList>().Register(*this);
}

void TilemapRenderer::OnDisable() {
    GetScene().System<RenderList>().Unregister(*this);
}

}  // namespace engine
