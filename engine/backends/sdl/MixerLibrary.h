#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>

// Every mixer function the game calls, as (member, function): one list serves
// the browser build's table of linked functions and the desktop's lookups.
#define PLENKOR_MIXER_FUNCTIONS(X)            \
    X(Init, Mix_Init)                         \
    X(Quit, Mix_Quit)                         \
    X(OpenAudio, Mix_OpenAudio)               \
    X(CloseAudio, Mix_CloseAudio)             \
    X(QuerySpec, Mix_QuerySpec)               \
    X(AllocateChannels, Mix_AllocateChannels) \
    X(LoadWavRw, Mix_LoadWAV_RW)              \
    X(FreeChunk, Mix_FreeChunk)               \
    X(PlayChannelTimed, Mix_PlayChannelTimed) \
    X(HaltChannel, Mix_HaltChannel)           \
    X(ExpireChannel, Mix_ExpireChannel)       \
    X(Pause, Mix_Pause)                       \
    X(Resume, Mix_Resume)                     \
    X(Paused, Mix_Paused)                     \
    X(Playing, Mix_Playing)                   \
    X(GetChunk, Mix_GetChunk)                 \
    X(Volume, Mix_Volume)                     \
    X(MasterVolume, Mix_MasterVolume)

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

#define PLENKOR_MIXER_MEMBER(member, function) decltype(&function) member = nullptr;
    PLENKOR_MIXER_FUNCTIONS(PLENKOR_MIXER_MEMBER)
#undef PLENKOR_MIXER_MEMBER

    // The mixer's own loading of a sound file (a macro in its header).
    Mix_Chunk* LoadWav(const char* path) const;
    // Plays on the channel until it ends or is halted (a macro in its header).
    int PlayChannel(int channel, Mix_Chunk* chunk, int loops) const;
};

}  // namespace engine::sdl
