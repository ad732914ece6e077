#pragma once

#include <vector>

#include "app/Audio/SoundData.h"

namespace Assets::Scripts::Audio {

// The sound table of the game (a data asset read from content).
class SoundDataFactory {
public:
    std::vector<SoundData> sounds;

    // The first entry with that id, or none.
    const SoundData* Get(SoundId id) const;
};

}  // namespace Assets::Scripts::Audio
