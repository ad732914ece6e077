#pragma once

#include <functional>
#include <memory>

#include "engine/scenes/SceneBuilder.h"

namespace engine {
class FocusNavigator;
class GameObject;
class Scene;
}  // namespace engine
namespace Assets::Scripts::Audio {
class AudioManager;
}
namespace Assets::Scripts::SceneLoading {
class SceneLoader;
}
namespace Assets::Scripts::FPS {
class FPSCounterManager;
}

namespace scenes {

class GameRuntime;
class MenuAssets;
class MenuWidgets;

// What every scene outside the levels has: the run's start-up tasks (each
// guarded, so repeating them is harmless, and the time scale is 1 again),
// the sound, the data assets, the canvas over a still backdrop of the
// selected supermarket, and the loading screen with its scene loader. A
// subclass adds the scene's own menus in the second step.
class MenuSceneBuilder : public engine::SceneBuilder {
public:
    explicit MenuSceneBuilder(GameRuntime& runtime);
    ~MenuSceneBuilder() override;

    int StepCount() const override { return 2; }
    void RunStep(int index, engine::Scene& scene) override;

protected:
    virtual void BuildMenus() = 0;
    // Something alive behind the menus instead of the still picture; false
    // when there is none (the still picture is drawn then).
    virtual bool BuildLiveBackdrop() { return false; }

    GameRuntime& Runtime() { return runtime_; }
    MenuWidgets& Widgets() { return *widgets_; }
    MenuAssets& Assets() { return *assets_; }
    engine::Scene& Scene() { return *scene_; }
    engine::GameObject& Canvas() { return *canvas_; }
    Assets::Scripts::Audio::AudioManager& Audio() { return *audio_; }
    Assets::Scripts::SceneLoading::SceneLoader& Loader() { return *loader_; }
    Assets::Scripts::FPS::FPSCounterManager& FpsCounter() { return *fps_; }
    engine::FocusNavigator& Navigator() { return *navigator_; }
    // Escape on this screen does that.
    void OnEscape(std::function<void()> action);

private:
    void BuildCommon();
    void BuildStartUpTasks();
    void BuildFpsCounter();
    void BuildFocusFrame();

    GameRuntime& runtime_;
    engine::Scene* scene_ = nullptr;
    std::unique_ptr<MenuWidgets> widgets_;
    MenuAssets* assets_ = nullptr;
    engine::GameObject* canvas_ = nullptr;
    Assets::Scripts::Audio::AudioManager* audio_ = nullptr;
    Assets::Scripts::SceneLoading::SceneLoader* loader_ = nullptr;
    Assets::Scripts::FPS::FPSCounterManager* fps_ = nullptr;
    engine::FocusNavigator* navigator_ = nullptr;
};

}  // namespace scenes
