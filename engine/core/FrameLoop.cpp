/*
 * Runs each frame in a fixed order: time, input, scene, after-frame step, event. A scene set
 * meanwhile waits in next_ until inFrame_ drops, so the scene whose frame is running is not
 * destroyed beneath it.
 */
#include "engine/core/FrameLoop.h"

#include "engine/core/Context.h"
#include "engine/core/Scene.h"

namespace engine {

FrameLoop::FrameLoop(Context& context) : context_(context) {}

FrameLoop::~FrameLoop() {
    next_.reset();
    current_.reset();
}

void FrameLoop::SetScene(std::unique_ptr<Scene> scene) {
    next_ = std::move(scene);
    if (!inFrame_) {
        SwitchScene();
    }
}

void FrameLoop::Frame(float realSeconds) {
    inFrame_ = true;
    context_.time.Advance(realSeconds);
    if (inputStep_) {
        inputStep_();
    }
    if (current_) {
        current_->RunFrame(renderStep_);
    }
    if (afterFrameStep_) {
        afterFrameStep_();
    }
    FrameEnded.Invoke();
    inFrame_ = false;
    ++framesRun_;
    SwitchScene();
}

void FrameLoop::SwitchScene() {
    if (!next_) {
        return;
    }
    // The old scene ends completely before the new one wakes.
    current_.reset();
    // The move leaves next_ empty, so the next frame's call returns early.
    current_ = std::move(next_);
    current_->Activate();
}

}  // namespace engine
