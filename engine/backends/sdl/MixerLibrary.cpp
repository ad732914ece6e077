/*
 * Builds the table of mixer functions, from linked symbols in the browser build and by name from a
 * shared library on the desktop, and returns it or the reason there is none.
 */
#include "engine/backends/sdl/MixerLibrary.h"

#ifndef PLENKOR_WEB
#include "engine/backends/sdl/SharedLibrary.h"
#endif

namespace engine::sdl {

LoadedMixer MixerLibrary::Load(const std::string& fileName) {
    auto library = std::make_shared<MixerLibrary>();
#ifdef PLENKOR_WEB
    (void)fileName;
    MixerLibrary& table = *library;
#define PLENKOR_MIXER_LINKED(member, function) table.member = &function;
    PLENKOR_MIXER_FUNCTIONS(PLENKOR_MIXER_LINKED)
#undef PLENKOR_MIXER_LINKED
    return LoadedMixer{std::move(library), ""};
#else
    SharedLibrary shared("sound", fileName);
    MixerLibrary& table = *library;
#define PLENKOR_MIXER_LOOKUP(member, function) shared.Find(#function, table.member);
    PLENKOR_MIXER_FUNCTIONS(PLENKOR_MIXER_LOOKUP)
#undef PLENKOR_MIXER_LOOKUP
    if (!shared.Failure().empty()) {
        // Failures are checked once, after the last lookup, so a partly filled table is dropped
        // here and no caller gets it.
        return LoadedMixer{nullptr, shared.Failure()};
    }
    return LoadedMixer{std::move(library), ""};
#endif
}

Mix_Chunk* MixerLibrary::LoadWav(const char* path) const {
    // The 1 makes the mixer close the file stream itself, even when decoding fails.
    return LoadWavRw(SDL_RWFromFile(path, "rb"), 1);
}

int MixerLibrary::PlayChannel(int channel, Mix_Chunk* chunk, int loops) const {
    // The -1 sets no time limit.
    return PlayChannelTimed(channel, chunk, loops, -1);
}

}  // namespace engine::sdl
