#pragma once

#include <memory>
#include <string>
#include <vector>

#include "scenes/level/LevelParts.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

namespace scenes {

class GameRuntime;
class UiKit;
struct LevelMap;

// The heads-up display of a level: clock or move counter, star bar, shopping
// list, pause button, controls hint, black bars, level title, skip button
// and phone. The clock, the counter and the star bar start hidden: the
// level's mode shows its own when the intro starts.
class LevelHudBuilder {
public:
    LevelHudBuilder(GameRuntime& runtime, const LevelMap& map, engine::Scene& scene,
                    LevelParts& parts);
    ~LevelHudBuilder();

    void Build();

private:
    void BuildClock();
    void BuildMoveCounter();
    void BuildStarBar();
    void BuildShoppingList();
    void BuildPauseButton();
    void BuildControlsHint();
    void BuildBlackBars();
    std::shared_ptr<engine::AnimatorController> BottomBarAnimations(
        const std::vector<std::string>& states) const;
    void BuildTitle();
    void BuildSkipButton();
    void BuildPhone();

    GameRuntime& runtime_;
    const LevelMap& map_;
    engine::Scene& scene_;
    LevelParts& parts_;
    std::unique_ptr<UiKit> ui_;
    engine::GameObject* hud_ = nullptr;
};

}  // namespace scenes
