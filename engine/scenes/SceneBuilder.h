#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Scene;

// Builds a scene over several steps, one per frame of a background load, so
// that a loading screen keeps moving. The builder may keep state between
// steps (a parsed map read in step 0 and used by step 1).
class SceneBuilder {
public:
    using Step = std::function<void(Scene&)>;

    virtual ~SceneBuilder() = default;
    virtual int StepCount() const = 0;
    // Runs step index (0 .. StepCount()-1) on the scene under construction.
    virtual void RunStep(int index, Scene& scene) = 0;

    // A builder from a list of steps, or from one function.
    static std::unique_ptr<SceneBuilder> FromSteps(std::vector<Step> steps);
    static std::unique_ptr<SceneBuilder> FromFunction(Step build);
};

}  // namespace engine
