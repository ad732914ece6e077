#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

namespace Assets::Scripts::Level {

// The black bars of the intro: they close in, hold the cinematic frame and open.
class CinematicBlackBars : public engine::Component {
public:
    static constexpr const char* closeAnimation = "Close";
    static constexpr const char* cinematicAnimation = "Cinematic";
    static constexpr const char* openAnimation = "Open";

    void Close();
    void CinematicMode();
    void Open();

protected:
    void Awake() override;

private:
    void Play(const char* state);

    engine::Ref<engine::Animator> animator_;
};

}  // namespace Assets::Scripts::Level
