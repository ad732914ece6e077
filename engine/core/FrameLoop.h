#pragma once

#include <functional>
#include <memory>

#include "engine/core/Event.h"

namespace engine {

class Context;
class Scene;

// The one frame function shared by the desktop loop and the headless driver:
// advance time, poll input, run the current scene's frame, render, and switch
// scenes at the end of the frame.
class FrameLoop {
public:
    explicit FrameLoop(Context& context);
    ~FrameLoop();
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;

    Context& GetContext() const { return context_; }
    Scene* CurrentScene() const { return current_.get(); }

    // Replaces the current scene at the end of this frame, or at once when
    // there is none or no frame is running. The new scene is activated then.
    void SetScene(std::unique_ptr<Scene> scene);

    void SetInputStep(std::function<void()> step) { inputStep_ = std::move(step); }
    void SetRenderStep(std::function<void(Scene&)> step) { renderStep_ = std::move(step); }
    // Runs after every frame (scene loaders poll their background work here).
    void SetAfterFrameStep(std::function<void()> step) { afterFrameStep_ = std::move(step); }
    // Raised after each frame's work, while a scene set now still waits for
    // the end of the frame: run-long helpers outside the scenes (a file
    // watcher of a tool) look here.
    Event<> FrameEnded;

    void Frame(float realSeconds);
    int64_t FramesRun() const { return framesRun_; }

private:
    void SwitchScene();

    Context& context_;
    std::unique_ptr<Scene> current_;
    std::unique_ptr<Scene> next_;
    std::function<void()> inputStep_;
    std::function<void(Scene&)> renderStep_;
    std::function<void()> afterFrameStep_;
    bool inFrame_ = false;
    int64_t framesRun_ = 0;
};

}  // namespace engine
