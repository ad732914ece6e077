#include "app/Audio/SoundDataFactory.h"

namespace Assets::Scripts::Audio {

const SoundData* SoundDataFactory::Get(SoundId id) const {
    for (const SoundData& sound : sounds) {
        if (sound.Id == id) {
            return &sound;
        }
    }
    return nullptr;
}

}  // namespace Assets::Scripts::Audio
