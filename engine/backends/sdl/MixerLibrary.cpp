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
#define PLENKOR_MIXER_LINKED(member, function) table.member = &function;
    PLENKOR_MIXER_FUNCTIONS(PLENKOR_MIXER_LINKED)
#undef PLENKOR_MIXER_LINKED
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
#define PLENKOR_MIXER_LOOKUP(member, function) Find(handle, #function, table.member, failure);
    PLENKOR_MIXER_FUNCTIONS(PLENKOR_MIXER_LOOKUP)
#undef PLENKOR_MIXER_LOOKUP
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
