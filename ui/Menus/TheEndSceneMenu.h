#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Required.h"
#include "progress/Data/GameSessionSO.h"
#include "ui/Menus/OutsideLinks.h"
#include "ui/Menus/URL.h"

namespace Assets::Scripts::SceneLoading {
class SceneLoader;
}

namespace Assets::Scripts::Menus {

// The end scene's ways on: the credits, the achievements, the game modes,
// and the store page to rate the game.
class TheEndSceneMenu : public engine::Component {
public:
    engine::Required<SceneLoading::SceneLoader> sceneLoader{*this, "sceneLoader"};
    engine::Required<Data::GameSessionSO> gameSessionSO{*this, "gameSessionSO"};
    engine::Required<const OutsideLinks> links{*this, "links"};

    void Rate();
    void ViewCreditsAttribution();
    void OpenAchievementsMenu();
    void OpenGameModesMenu();

protected:
    void Awake() override;

private:
    std::optional<URL> url;
};

}  // namespace Assets::Scripts::Menus
