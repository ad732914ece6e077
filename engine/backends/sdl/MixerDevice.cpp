#include "engine/backends/sdl/MixerDevice.h"

#include <SDL.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/backends/sdl/MixerLibrary.h"
#include "engine/core/Log.h"

namespace engine::sdl {

namespace {

constexpr int kChunkSize = 1024;
// The silent driver sleeps one chunk per mix and is only closed after its
// current sleep: small chunks keep the game's exit quick.
constexpr int kSilentChunkSize = 256;

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

bool KernelListsSoundCards() {
    std::ifstream cards("/proc/asound/cards");
    std::string line;
    while (std::getline(cards, line)) {
        if (line.find("no soundcards") != std::string::npos) {
            return false;
        }
        if (line.find_first_not_of(' ') != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool SoundServerReachable() {
    if (std::getenv("PULSE_SERVER") != nullptr) {
        return true;
    }
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::filesystem::path folder =
        runtime != nullptr && runtime[0] != '\0'
            ? std::filesystem::path(runtime)
            : std::filesystem::path("/run/user") / std::to_string(getuid());
    return Exists(folder / "pulse" / "native") || Exists(folder / "pipewire-0") ||
           Exists("/run/pulse/native") || Exists("/var/run/pulse/native");
}

}  // namespace

bool MixerDevice::MachineHasSound() {
#ifdef PLENKOR_WEB
    // A browser always has its own sound.
    return true;
#endif
    return KernelListsSoundCards() || SoundServerReachable();
}

MixerDevice::MixerDevice(int channels, int frequency)
    : MixerDevice(MixerLibrary::Load(), channels, frequency) {}

MixerDevice::MixerDevice(LoadedMixer loaded, int channels, int frequency)
    : mix_(std::move(loaded.library)), frequency_(frequency) {
    if (!mix_) {
        Log::Warning(loaded.failure + "; the game goes on without sound.");
        return;
    }
    mix_->Init(MIX_INIT_OGG);
    const std::string chosen =
        std::getenv("SDL_AUDIODRIVER") != nullptr ? std::getenv("SDL_AUDIODRIVER") : std::string();
    silent_ = chosen == "dummy";
    if (chosen.empty() && !MachineHasSound()) {
        Log::Info("No sound card or sound server found; the game plays silently.");
        UseSilentDriver();
        silent_ = true;
    }
    if (!TryOpen()) {
        Log::Warning(std::string("No sound device (") + Mix_GetError() +
                     "); the game goes on without sound.");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        UseSilentDriver();
        silent_ = true;
        if (!TryOpen()) {
            Log::Error(std::string("Even the silent sound device failed: ") + Mix_GetError());
            return;
        }
    }
    mix_->AllocateChannels(channels);
}

MixerDevice::~MixerDevice() {
    if (!mix_) {
        return;
    }
    if (open_) {
        mix_->HaltChannel(-1);
        mix_->CloseAudio();
    }
    mix_->Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (overrodeDriver_) {
        // The choice was this device's; a later one looks at the machine again.
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
}

void MixerDevice::UseSilentDriver() {
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    overrodeDriver_ = true;
}

bool MixerDevice::TryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    // Nobody hears the silent device: one output channel halves every sound's memory.
    open_ = mix_->OpenAudio(frequency_, MIX_DEFAULT_FORMAT, silent_ ? 1 : 2,
                            silent_ ? kSilentChunkSize : kChunkSize) == 0;
    // The mixer marks a paused channel with the tick count of the pause, so a
    // pause in SDL's first millisecond would not hold: let that millisecond pass.
    while (open_ && SDL_GetTicks() == 0) {
        SDL_Delay(1);
    }
    return open_;
}

std::string MixerDevice::Driver() const {
    const char* name = open_ ? SDL_GetCurrentAudioDriver() : nullptr;
    return name != nullptr ? name : "";
}

}  // namespace engine::sdl
