#pragma once

namespace engine {
class Scene;
}
namespace Assets::Scripts::Audio {
class AudioManager;
}
namespace Assets::Scripts::SceneLoading {
class SceneLoader;
}

namespace scenes {

class GameRuntime;
class MenuAssets;
class MenuWidgets;

// The loading screen of a menu scene and its scene loader: it slides in over
// the scene, wears the theme's background colour and the loading picture of
// the selected supermarket, and slides out when the next scene has taken over.
Assets::Scripts::SceneLoading::SceneLoader& BuildMenuLoadingScreen(
    GameRuntime& runtime, MenuWidgets& widgets, const MenuAssets& assets,
    Assets::Scripts::Audio::AudioManager& audioManager);

}  // namespace scenes
