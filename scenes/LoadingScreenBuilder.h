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

// The loading screen of every scene and its scene loader: it slides in over
// the scene, wears the theme's background colour and the loading picture of
// the selected supermarket (following a change of supermarket made in the
// menus), and slides out when the next scene has taken over.
Assets::Scripts::SceneLoading::SceneLoader& BuildLoadingScreen(
    GameRuntime& runtime, engine::Scene& scene, Assets::Scripts::Audio::AudioManager& audioManager);

}  // namespace scenes
