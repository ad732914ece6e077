#pragma once

namespace Assets::Scripts::LevelCompleteTasks {

// One step of turning a won level into progress.
class ITask {
public:
    virtual ~ITask() = default;
    virtual void Run() = 0;
};

}  // namespace Assets::Scripts::LevelCompleteTasks
