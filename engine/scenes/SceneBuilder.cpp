/*
 * Turns plain functions into a scene builder: both factories end in one list-backed class, whose
 * step count is the length of the list.
 */
#include "engine/scenes/SceneBuilder.h"

namespace engine {
namespace {

class StepListBuilder : public SceneBuilder {
public:
    explicit StepListBuilder(std::vector<Step> steps) : steps_(std::move(steps)) {}
    int StepCount() const override { return static_cast<int>(steps_.size()); }
    // The index is not range-checked, so callers must stay below StepCount().
    void RunStep(int index, Scene& scene) override { steps_[static_cast<size_t>(index)](scene); }

private:
    std::vector<Step> steps_;
};

}  // namespace

std::unique_ptr<SceneBuilder> SceneBuilder::FromSteps(std::vector<Step> steps) {
    return std::make_unique<StepListBuilder>(std::move(steps));
}

std::unique_ptr<SceneBuilder> SceneBuilder::FromFunction(Step build) {
    // Filled by push_back because an initializer list would copy the function instead of moving
    // it.
    std::vector<Step> steps;
    steps.push_back(std::move(build));
    return FromSteps(std::move(steps));
}

}  // namespace engine
