#include "engine/scenes/SceneManager.h"

#include "engine/core/Scene.h"

namespace engine {

struct SceneManager::Load {};

SceneManager::SceneManager(Context& context) : context_(context) {}
SceneManager::~SceneManager() = default;

}  // namespace engine
