/*
 * Holds at most one load in load_ and moves it forward one build step per Advance call, whether
 * AfterFrame or the blocking LoadScene makes the call. A load leaves load_ by activation, by
 * failure or by being superseded, and its operation is settled in each case. The running scene
 * belongs to the frame loop; this class keeps only a pointer and an index to recognise it.
 */
#include "engine/scenes/SceneManager.h"

#include <exception>

#include "engine/core/Context.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/scenes/SceneBuilder.h"

namespace engine {

// Progress reported while building; the rest is the activation.
constexpr float kBuiltProgress = 0.9f;

// What the load in progress owns. Dropping it destroys the builder and any half-built scene, while
// the operation lives on for callers that share it.
struct SceneManager::Load {
    std::shared_ptr<AsyncOperation> operation;
    std::unique_ptr<SceneBuilder> builder;
    std::unique_ptr<Scene> scene;
    int nextStep = 0;
};

SceneManager::SceneManager(Context& context) : context_(context) {}

// Defined here because destroying load_ needs the complete Load type, which the header only
// declares.
SceneManager::~SceneManager() = default;

void SceneManager::Attach(FrameLoop& loop) {
    loop_ = &loop;
    // The step captures this, so the manager must stay alive for as long as the loop can run it.
    loop.SetAfterFrameStep([this] { AfterFrame(); });
}

// Gives callers an operation that has already failed instead of null. It is settled before they
// receive it, so a Completed handler added afterwards is not raised; they must check IsDone or
// Failed.
std::shared_ptr<AsyncOperation> SceneManager::Refuse(int buildIndex, const std::string& why) {
    const SceneCatalog::Entry* entry = catalog_.Find(buildIndex);
    auto operation =
        std::make_shared<AsyncOperation>(buildIndex, entry ? entry->name : std::string());
    Log::Error(why);
    operation->Fail(why);
    return operation;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    const SceneCatalog::Entry* entry = catalog_.Find(buildIndex);
    // Checked before the running load is touched: asking for an unknown or builderless index
    // leaves that load going.
    if (entry == nullptr || !entry->factory) {
        const std::string name = entry ? " (" + entry->name + ")" : std::string();
        return Refuse(buildIndex, "Scene loading: build index " + std::to_string(buildIndex) +
                                      name + " has no scene builder; the current scene stays");
    }
    if (load_) {
        Log::Warning("Scene loading: the load of " + load_->operation->SceneName() +
                     " is given up for " + entry->name);
        load_->operation->Fail("superseded by the load of " + entry->name);
        load_.reset();
    }
    auto load = std::make_unique<Load>();
    load->operation = std::make_shared<AsyncOperation>(buildIndex, entry->name);
    // By now the earlier load has been given up, so a factory that throws or returns null leaves
    // no load in progress.
    try {
        load->builder = entry->factory();
    } catch (const std::exception& error) {
        return Refuse(buildIndex, "Scene loading: the builder of " + entry->name +
                                      " failed to start: " + error.what());
    }
    if (!load->builder) {
        return Refuse(buildIndex, "Scene loading: the builder of " + entry->name + " is empty");
    }
    load->scene = std::make_unique<Scene>(context_, entry->name);
    auto operation = load->operation;
    load_ = std::move(load);
    return operation;
}

bool SceneManager::LoadScene(int buildIndex) {
    auto operation = LoadSceneAsync(buildIndex);
    // Stops when this operation no longer owns load_, as after a refusal or when another load has
    // taken its place. Activation is allowed again on each pass, because a step that held it back
    // would otherwise keep the loop spinning.
    while (load_ && load_->operation == operation && !operation->IsDone()) {
        operation->SetAllowSceneActivation(true);
        Advance();
    }
    return !operation->Failed();
}

void SceneManager::AfterFrame() {
    context_.localization.Update();
    context_.audio.Update(context_.time.UnscaledDeltaTime());
    if (load_) {
        Advance();
    }
}

void SceneManager::Advance() {
    Load& load = *load_;
    const int steps = load.builder->StepCount();
    // With three steps, successive calls report 0.3, 0.6 and 0.9, and a fourth call activates. A
    // builder with no steps goes to activation on its first call.
    if (load.nextStep < steps) {
        try {
            load.builder->RunStep(load.nextStep, *load.scene);
        } catch (const std::exception& error) {
            FailLoad("failed at step " + std::to_string(load.nextStep + 1) + ": " + error.what());
            return;
        }
        // Counted only after the step returns, so a throwing step reports no progress; the failure
        // message numbers steps from 1.
        ++load.nextStep;
        load.operation->SetProgress(kBuiltProgress * static_cast<float>(load.nextStep) /
                                    static_cast<float>(steps));
        return;
    }
    load.operation->SetProgress(kBuiltProgress);
    if (load.operation->AllowSceneActivation()) {
        // Links are checked only when activation is allowed, so holding it also delays this
        // failure.
        const std::vector<std::string> missing = load.scene->MissingRequiredLinks();
        if (!missing.empty()) {
            std::string lines;
            for (const std::string& line : missing) {
                lines += "\n  " + line;
            }
            FailLoad("left required links unset:" + lines);
            return;
        }
        Activate();
    }
}

void SceneManager::FailLoad(const std::string& what) {
    const std::string why = "Scene loading: building " + load_->operation->SceneName() + " " +
                            what + "; the current scene stays";
    Log::Error(why);
    // The operation is kept alive and load_ emptied before Fail raises Completed, so a handler
    // sees no load in progress and can start another.
    auto operation = load_->operation;
    load_.reset();
    operation->Fail(why);
}

void SceneManager::Activate() {
    // Taken out of load_ first, so that a Completed handler can start a new load without this
    // function discarding it.
    std::unique_ptr<Load> load = std::move(load_);
    // The address is noted before ownership moves to the loop, which leaves load->scene null.
    activeScene_ = load->scene.get();
    activeIndex_ = load->operation->SceneIndex();
    if (loop_ != nullptr) {
        loop_->SetScene(std::move(load->scene));
    } else {
        Log::Warning("Scene loading: no frame loop attached; " + load->operation->SceneName() +
                     " was built but has nowhere to go");
    }
    load->operation->Finish();
}

int SceneManager::ActiveSceneIndex() const {
    const Scene* current = loop_ == nullptr ? nullptr : loop_->CurrentScene();
    if (current == nullptr) {
        return -1;
    }
    // Compares addresses without reading through activeScene_. Any other scene in the loop is
    // looked up by name, which gives -1 if the catalog does not list it.
    if (current == activeScene_) {
        return activeIndex_;
    }
    return catalog_.IndexOf(current->Name());
}

std::string SceneManager::ActiveSceneName() const {
    const Scene* current = loop_ == nullptr ? nullptr : loop_->CurrentScene();
    return current == nullptr ? std::string() : current->Name();
}

}  // namespace engine
