/*
 * Builds the sound table from a file and finds its entries by id. A file that yields no entries
 * object fails the whole table, while a row with an unknown id or a clip that does not load is
 * merely skipped.
 */
#include "app/Audio/SoundDataFactory.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundTableFile.h"
#include "engine/core/Log.h"

namespace Assets::Scripts::Audio {

const SoundData* SoundDataFactory::Get(SoundId id) const {
    for (const SoundData& sound : sounds) {
        if (sound.Id == id) {
            // Points into sounds, so it holds only while that vector is unchanged; with duplicate
            // ids the first row wins.
            return &sound;
        }
    }
    return nullptr;
}

std::optional<SoundDataFactory> SoundDataFactory::FromTable(engine::AudioSystem& audio,
                                                            const std::string& path,
                                                            std::string& error) {
    const auto entries = engine::SoundTableFile::Read(path, error);
    if (!entries) {
        return std::nullopt;
    }
    SoundDataFactory factory;
    for (const auto& entry : *entries) {
        // Resolved before the clip is loaded, so no clip is loaded for a row that is dropped.
        const auto id = SoundIdFromName(entry.id);
        if (!id) {
            engine::Log::Warning("Sound table " + path + ": unknown sound id " + entry.id);
            continue;
        }
        auto clip = audio.LoadClip(entry.path);
        if (!clip) {
            continue;
        }
        factory.sounds.push_back({*id, std::move(clip), entry.volume, entry.loop});
    }
    return factory;
}

}  // namespace Assets::Scripts::Audio
