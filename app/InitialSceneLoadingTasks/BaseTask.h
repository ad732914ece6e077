#pragma once

#include "engine/core/Component.h"

namespace Assets::Scripts::InitialSceneLoadingTasks {

// One step of preparing the run. The runner initialises every task before it
// runs any, so a task may rely on the others having made their helpers.
class BaseTask : public engine::Component {
public:
    virtual void Initialise() = 0;
    virtual void Run() = 0;
};

}  // namespace Assets::Scripts::InitialSceneLoadingTasks
