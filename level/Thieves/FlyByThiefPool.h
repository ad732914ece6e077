#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "level/Pooling/Pool.h"
#include "level/Thieves/FlyByThief.h"

namespace Assets::Scripts::Thieves {

// The fly-by thieves of a level: one is made in advance, another whenever all
// are in flight; each goes back to the pool when its flight ends.
class FlyByThiefPool : public Pooling::Pool<FlyByThief> {
public:
    FlyByThiefPool(std::unique_ptr<Pooling::IFactory<FlyByThief>> factory,
                   Audio::AudioManager& audioManager,
                   Character::CharacterManager& characterManager);

    // Every fly-by thief made so far, flying or not.
    int CreatedCount() const { return static_cast<int>(made_.size()); }
    // Ends every flight at once: each thief in the air goes back to the pool.
    void EndAllFlights();

protected:
    void InitialiseGameObject(FlyByThief& thief) override;

private:
    engine::Ref<Audio::AudioManager> audioManager_;
    engine::Ref<Character::CharacterManager> characterManager_;
    std::vector<engine::Ref<FlyByThief>> made_;
};

}  // namespace Assets::Scripts::Thieves
