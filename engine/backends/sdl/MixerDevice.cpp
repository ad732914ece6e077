#include "engine/backends/sdl/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;

}  // namespace

MixerDevice::MixerDevice(int channels) {
    Mix_Init(MIX_INIT_OGG);
    if (!TryOpen()) {
        Log::Warning(std::string("No sound device (") + Mix_GetError() +
                     "); the game goes on without sound.");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        silent_ = true;
        if (!TryOpen()) {
            Log::Error(std::string("Even the silent sound device failed: ") + Mix_GetError());
            return;
        }
    }
    Mix_AllocateChannels(channels);
}

MixerDevice::~MixerDevice() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
    }
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerDevice::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    open_ = Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) == 0;
    return open_;
}

std::string MixerDevice::Driver() const {
    const char* name = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
    return name != nullptr ? name : "";
}

}  // namespace engine::sdl
