#pragma once

#include <cstdint>
#include <vector>

#include "app/Scenes/TheEndShow.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/Routine.h"

namespace Assets::Scripts::Audio {
class AudioManager;
}
namespace Assets::Scripts::Camera_ {
class CameraManager;
class CameraTrack;
}  // namespace Assets::Scripts::Camera_
namespace Assets::Scripts::Level {
class CinematicBlackBars;
}
namespace Assets::Scripts::NPC {
class CharacterNPCManager;
}
namespace Assets::Scripts::Thieves {
class Thief;
}

namespace Assets::Scripts::MainMenu {

class PreviewNPCManager;

// One authored moment of the fly-over: at `at` game seconds after the show
// starts, the camera goes to the player's shopper, to a person of the NPC
// pack (value: the NPCType), pans over a section (value: the 1-based
// section), or the show ends.
struct TheEndCue {
    enum class Kind { ViewCharacter, ViewNPC, PanOverSection, Complete };
    float at = 0.0f;
    Kind kind = Kind::Complete;
    int32_t value = 0;
};

// The end scene's fly-over: the level's stealing thief flaps over the player's own supermarket
// while the camera visits its shopper and people and pans over its sections,
// to the end song, in the cinematic frame of the black bars.
class TheEndSceneAnimation : public Scenes::TheEndShow {
public:
    // Set in the scene.
    std::vector<TheEndCue> animation;
    engine::Required<Audio::AudioManager> audioManager{*this, "audioManager"};
    engine::Required<Camera_::CameraManager> cameraManager{*this, "cameraManager"};
    std::vector<engine::Ref<Camera_::CameraTrack>> cameraTracks;
    engine::Required<NPC::CharacterNPCManager> characterNPCManager{*this, "characterNPCManager"};
    engine::Required<Level::CinematicBlackBars> cinematicBlackBars{*this, "cinematicBlackBars"};
    engine::Required<PreviewNPCManager> npcManager{*this, "npcManager"};
    engine::Ref<Thieves::Thief> thief;

    void Prepare() override;
    void Play() override;
    void Skip() override;
    void AnimationComplete();
    void ViewCharacter();
    void ViewNPC(int32_t nPCType);
    void PanOverSection(int32_t id);
    void StopPanOverCoroutine();

    bool IsAnimating() const { return animator_.IsRunning(); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    engine::Routine Animate();
    // AnimationComplete without stopping the routine (which calls it at its end).
    void EndShow();

    engine::RoutineHandle animator_;
    engine::RoutineHandle panOverCoroutine;
};

}  // namespace Assets::Scripts::MainMenu
