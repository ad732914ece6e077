#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/Audio/SoundData.h"

namespace engine {
class AudioSystem;
}

namespace Assets::Scripts::Audio {

// The sound table of the game (a data asset read from content).
class SoundDataFactory {
public:
    std::vector<SoundData> sounds;

    // The first entry with that id, or none.
    const SoundData* Get(SoundId id) const;

    // Reads the sound table (content/audio/sounds.json) and loads its clips.
    // Entries with an unknown id or a clip that cannot be loaded are left out
    // (and logged), so asking for them later logs "Sound not found! : ".
    // None, with the message in error, when the table itself cannot be read.
    static std::optional<SoundDataFactory> FromTable(engine::AudioSystem& audio,
                                                     const std::string& path, std::string& error);
};

}  // namespace Assets::Scripts::Audio
