#pragma once

#include "engine/core/Component.h"
#include "engine/core/Required.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "progress/Data/GameSessionSO.h"

namespace Assets::Scripts::SceneLoading {
class SceneLoader;
}

namespace Assets::Scripts::Scenes {

// The first scene of a run: once the texts are ready it goes on to the
// language selection (nothing stored yet) or to the main menu.
class InitialScene : public engine::Component {
public:
    engine::Required<Data::GameSessionSO> gameSessionSO{*this, "gameSessionSO"};
    engine::Required<SceneLoading::SceneLoader> sceneLoader{*this, "sceneLoader"};

protected:
    void Start() override;

private:
    engine::Routine GoToNextScene();

    engine::RoutineHandle routine_;
};

}  // namespace Assets::Scripts::Scenes
