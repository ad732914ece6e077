#pragma once

#include <memory>
#include <string>

#include "engine/scenes/AsyncOperation.h"
#include "engine/scenes/SceneCatalog.h"

namespace engine {

class Context;
class FrameLoop;
class Scene;
class SceneBuilder;

// The run-long scene loader in the Context. Attach(loop) once: it installs
// the loop's after-frame step, which drives the run-long services once per
// frame (localisation completions, the audio clock) and advances a load in
// the background by one build step per frame.
class SceneManager {
public:
    explicit SceneManager(Context& context);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    SceneCatalog& Catalog() { return catalog_; }
    const SceneCatalog& Catalog() const { return catalog_; }

    void Attach(FrameLoop& loop);
    FrameLoop* Loop() const { return loop_; }

    // Starts building the scene at a build index in the background. A load
    // still waiting replaces nothing yet: it is given up (failed) for this one.
    // An index without a builder is logged and gives a failed operation.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // Builds every step now and hands the scene to the loop (tools, tests).
    bool LoadScene(int buildIndex);
    bool IsLoading() const { return static_cast<bool>(load_); }

    // Build index of the scene the loop shows (-1 if it was not loaded by index).
    int ActiveSceneIndex() const;
    std::string ActiveSceneName() const;

    // The after-frame step (also callable by hand when no loop is attached).
    void AfterFrame();

private:
    struct Load;

    std::shared_ptr<AsyncOperation> Refuse(int buildIndex, const std::string& why);
    void Advance();
    void Activate();
    void FailLoad(const std::string& what);

    Context& context_;
    SceneCatalog catalog_;
    FrameLoop* loop_ = nullptr;
    std::unique_ptr<Load> load_;
    const Scene* activeScene_ = nullptr;
    int activeIndex_ = -1;
};

}  // namespace engine
