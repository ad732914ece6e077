/*
 * Prepares each new fly-by thief and keeps a list of them, so that flights can also be ended from
 * outside. A finished thief hands itself back through the callback set here.
 */
#include "level/Thieves/FlyByThiefPool.h"

#include "app/Audio/AudioManager.h"
#include "level/Character/CharacterManager.h"

namespace Assets::Scripts::Thieves {

FlyByThiefPool::FlyByThiefPool(std::unique_ptr<Pooling::IFactory<FlyByThief>> factory,
                               Audio::AudioManager& audioManager,
                               Character::CharacterManager& characterManager)
    : Pool(std::move(factory)), audioManager_(audioManager), characterManager_(characterManager) {}

void FlyByThiefPool::InitialiseGameObject(FlyByThief& thief) {
    // Listed before the check below, so CreatedCount includes a thief that gets no managers.
    made_.emplace_back(thief);
    if (!audioManager_ || !characterManager_) {
        return;
    }
    // The callback captures the pool, which must therefore outlive any flight that may still end.
    thief.Initialise(*audioManager_, *characterManager_,
                     [this](FlyByThief& done) { Release(done); });
    audioManager_->LoadSound(Audio::SoundId::Seagull);
}

void FlyByThiefPool::EndAllFlights() {
    for (const engine::Ref<FlyByThief>& thief : made_) {
        // Thieves that are gone or already waiting are passed over.
        if (thief && thief->IsFlying()) {
            thief->OnFlyByComplete();
        }
    }
}

}  // namespace Assets::Scripts::Thieves
