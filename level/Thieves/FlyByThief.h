#pragma once

#include <functional>

#include "level/Thieves/BaseThief.h"

namespace Assets::Scripts::Thieves {

// A thief that flies past the shopper with the gull's cry and takes nothing.
// Made by the fly-by pool; out of sight while it waits in the pool.
class FlyByThief : public BaseThief {
public:
    using FlyByFinishedCallback = std::function<void(FlyByThief&)>;

    void Initialise(Audio::AudioManager& audioManager,
                    Character::CharacterManager& characterManager,
                    FlyByFinishedCallback onFlyByFinishedCallback);
    void FlyPastCharacter();
    // Called when a fly-by state ends.
    void OnFlyByComplete();
    // From FlyPastCharacter until its flight ends.
    bool IsFlying() const { return flying_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    FlyByFinishedCallback onFlyByFinishedCallback_;
    bool flying_ = false;
    int eastEnd_ = 0;
    int westEnd_ = 0;
};

}  // namespace Assets::Scripts::Thieves
