#include "engine/backends/sdl/MixerLibrary.h"

#ifndef PLENKOR_WEB
#include <dlfcn.h>
#endif

namespace engine::sdl {

namespace {

#ifndef PLENKOR_WEB
// Looks up one function; on failure names it in `failure` and leaves it null.
template <typename Function>
void Find(void* handle, const char* name, Function& function, std::string& failure) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    if (function == nullptr && failure.empty()) {
        failure = std::string("it has no function ") + name;
    }
}
#endif

}  // namespace

LoadedMixer MixerLibrary::Load(const std::string& fileName) {
    auto library = std::make_shared<MixerLibrary>();
#ifdef PLENKOR_WEB
    (void)fileName;
    MixerLibrary& table = *library;
    table.Init = &Mix_Init;
    table.Quit = &Mix_Quit;
    table.OpenAudio = &Mix_OpenAudio;
    table.CloseAudio = &Mix_CloseAudio;
    table.QuerySpec = &Mix_QuerySpec;
    table.AllocateChannels = &Mix_AllocateChannels;
    table.LoadWavRw = &Mix_LoadWAV_RW;
    table.FreeChunk = &Mix_FreeChunk;
    table.PlayChannelTimed = &Mix_PlayChannelTimed;
    table.HaltChannel = &Mix_HaltChannel;
    table.ExpireChannel = &Mix_ExpireChannel;
    table.Pause = &Mix_Pause;
    table.Resume = &Mix_Resume;
    table.Paused = &Mix_Paused;
    table.Playing = &Mix_Playing;
    table.GetChunk = &Mix_GetChunk;
    table.Volume = &Mix_Volume;
    table.MasterVolume = &Mix_MasterVolume;
    return LoadedMixer{std::move(library), ""};
#else
    // Kept for the rest of the run: the mixer's codec libraries are not made
    // to be unloaded, and a second device later in the run finds it at once.
    void* handle = dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr) {
        const char* reason = dlerror();
        return LoadedMixer{nullptr, "the sound library " + fileName + " could not be opened (" +
                                        (reason != nullptr ? reason : "no reason given") + ")"};
    }
    std::string failure;
    MixerLibrary& table = *library;
    Find(handle, "Mix_Init", table.Init, failure);
    Find(handle, "Mix_Quit", table.Quit, failure);
    Find(handle, "Mix_OpenAudio", table.OpenAudio, failure);
    Find(handle, "Mix_CloseAudio", table.CloseAudio, failure);
    Find(handle, "Mix_QuerySpec", table.QuerySpec, failure);
    Find(handle, "Mix_AllocateChannels", table.AllocateChannels, failure);
    Find(handle, "Mix_LoadWAV_RW", table.LoadWavRw, failure);
    Find(handle, "Mix_FreeChunk", table.FreeChunk, failure);
    Find(handle, "Mix_PlayChannelTimed", table.PlayChannelTimed, failure);
    Find(handle, "Mix_HaltChannel", table.HaltChannel, failure);
    Find(handle, "Mix_ExpireChannel", table.ExpireChannel, failure);
    Find(handle, "Mix_Pause", table.Pause, failure);
    Find(handle, "Mix_Resume", table.Resume, failure);
    Find(handle, "Mix_Paused", table.Paused, failure);
    Find(handle, "Mix_Playing", table.Playing, failure);
    Find(handle, "Mix_GetChunk", table.GetChunk, failure);
    Find(handle, "Mix_Volume", table.Volume, failure);
    Find(handle, "Mix_MasterVolume", table.MasterVolume, failure);
    // The library stays loaded (see above), so its functions outlive the handle.
    dlclose(handle);
    if (!failure.empty()) {
        return LoadedMixer{
            nullptr, "the sound library " + fileName + " is not one the game can use: " + failure};
    }
    return LoadedMixer{std::move(library), ""};
#endif
}

Mix_Chunk* MixerLibrary::LoadWav(const char* path) const {
    return LoadWavRw(SDL_RWFromFile(path, "rb"), 1);
}

int MixerLibrary::PlayChannel(int channel, Mix_Chunk* chunk, int loops) const {
    return PlayChannelTimed(channel, chunk, loops, -1);
}

}  // namespace engine::sdl
