#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>

namespace engine::sdl {

class MixerLibrary;

// The outcome of opening the mixer library: the library, or why there is none.
struct LoadedMixer {
    std::shared_ptr<const MixerLibrary> library;
    std::string failure;
};

// The sound mixer's functions the game calls. On the desktop the mixer is
// opened while the game starts instead of being linked: with its codecs it
// brings some twenty shared libraries, and binding them before `main` held
// back the first frame, which needs no sound. Its absence then leaves the
// game silent instead of keeping it from starting. The browser build links
// everything, so there the table holds the linked functions.
class MixerLibrary {
public:
    // The mixer's name as the dynamic loader knows it.
    static constexpr const char* kFileName = "libSDL2_mixer-2.0.so.0";

    // Opens the library and finds every function; touches no state of SDL,
    // so a thread of its own may call it while SDL starts on the main one.
    static LoadedMixer Load(const std::string& fileName = kFileName);

    decltype(&Mix_Init) Init = nullptr;
    decltype(&Mix_Quit) Quit = nullptr;
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWavRw = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_ExpireChannel) ExpireChannel = nullptr;
    decltype(&Mix_Pause) Pause = nullptr;
    decltype(&Mix_Resume) Resume = nullptr;
    decltype(&Mix_Paused) Paused = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
    decltype(&Mix_GetChunk) GetChunk = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_MasterVolume) MasterVolume = nullptr;

    // The mixer's own loading of a sound file (a macro in its header).
    Mix_Chunk* LoadWav(const char* path) const;
    // Plays on the channel until it ends or is halted (a macro in its header).
    int PlayChannel(int channel, Mix_Chunk* chunk, int loops) const;
};

}  // namespace engine::sdl
