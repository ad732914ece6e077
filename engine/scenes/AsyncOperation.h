#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"

namespace engine {

// A scene load in progress. Progress climbs to 0.9 as the build steps run and
// stays there while activation is held; once AllowSceneActivation is set and
// the build is complete, the new scene replaces the current one at the end
// of that frame, Progress becomes 1, IsDone true, and Completed is raised.
// A failed load (no builder, a build step threw, or superseded by a newer
// load) is done with Failed() true and the current scene stays.
class AsyncOperation {
public:
    AsyncOperation(int sceneIndex, std::string sceneName)
        : sceneIndex_(sceneIndex), sceneName_(std::move(sceneName)) {}

    int SceneIndex() const { return sceneIndex_; }
    const std::string& SceneName() const { return sceneName_; }
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool Failed() const { return failed_; }
    const std::string& Error() const { return error_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }
    Event<AsyncOperation&>& Completed() { return completed_; }

    // For the scene manager.
    void SetProgress(float progress) { progress_ = progress; }
    void Finish();
    void Fail(std::string error);

private:
    int sceneIndex_;
    std::string sceneName_;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    bool allowActivation_ = true;
    std::string error_;
    Event<AsyncOperation&> completed_;
};

}  // namespace engine
