#include "engine/backends/sdl/SdlRuntime.h"

#include <SDL.h>

#include <cstdlib>
#include <string>

namespace engine::sdl {

namespace {

constexpr Uint32 kBaseSystems = SDL_INIT_EVENTS | SDL_INIT_TIMER;

// Drivers that show nothing to a person. Tests and headless runs ask for them
// by name; the desktop game must not end up on one by accident.
bool IsInvisibleDriver(const char* name) {
    const std::string driver = name != nullptr ? name : "";
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

// The drivers that can show a window here: a desktop session names its
// display in the environment; the console needs no name.
std::string DisplayDrivers() {
#ifdef PLENKOR_WEB
    return "emscripten";
#endif
    std::string drivers;
    if (const char* x11 = std::getenv("DISPLAY"); x11 != nullptr && x11[0] != '\0') {
        drivers += "x11,";
    }
    if (const char* wayland = std::getenv("WAYLAND_DISPLAY");
        wayland != nullptr && wayland[0] != '\0') {
        drivers += "wayland,";
    }
    return drivers + "KMSDRM";
}

// The game takes no typed text, so the X input method needs no compose
// sequences; left to itself it reads the locale's whole table of them (some
// six thousand lines, a character at a time) while the display starts, a
// fifth of what a bare window's start costs. A table the player names stands.
// Set only around the display's start, while the game runs no other thread.
class NoComposeTable {
public:
    explicit NoComposeTable(bool wanted) {
#ifndef PLENKOR_WEB
        if (wanted && std::getenv(kVariable) == nullptr) {
            set_ = setenv(kVariable, "/dev/null", 0) == 0;
        }
#else
        (void)wanted;
#endif
    }
    ~NoComposeTable() {
        if (set_) {
            unsetenv(kVariable);
        }
    }
    NoComposeTable(const NoComposeTable&) = delete;
    NoComposeTable& operator=(const NoComposeTable&) = delete;

private:
    static constexpr const char* kVariable = "XCOMPOSEFILE";
    bool set_ = false;
};

}  // namespace

SdlRuntime::SdlRuntime(Video video) : video_(video) {
    // Mouse drags arrive as touches, so a swipe works with a mouse as well.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(kBaseSystems) != 0) {
        throw SdlError(std::string("SDL could not start: ") + SDL_GetError());
    }
    if (video_ != Video::None) {
        try {
            StartVideo();
        } catch (...) {
            SDL_QuitSubSystem(kBaseSystems);
            throw;
        }
    }
}

// Subsystems are counted by SDL, so a headless renderer inside a test and a
// second one after it each start and stop only their own share.
SdlRuntime::~SdlRuntime() {
    SDL_QuitSubSystem(kBaseSystems | (video_ != Video::None ? SDL_INIT_VIDEO : 0));
}

std::string SdlRuntime::VideoDriver() const {
    const char* name = video_ != Video::None ? SDL_GetCurrentVideoDriver() : nullptr;
    return name != nullptr ? name : "";
}

void SdlRuntime::StartVideo() {
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    const bool chosenByUser = requested != nullptr && requested[0] != '\0';
    if (video_ == Video::Dummy && !chosenByUser) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    } else if (video_ == Video::Display && !chosenByUser) {
        // Left alone, SDL settles on an offscreen driver when there is no
        // display, and the game would run where nobody can see it.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers().c_str());
    }
    const bool started = [this] {
        const NoComposeTable noCompose(video_ == Video::Display);
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    }();
    if (!started) {
        throw SdlError(std::string("No display available (") + SDL_GetError() +
                       "). Start the game from a desktop session, or under a virtual display "
                       "such as xvfb-run.");
    }
    if (video_ == Video::Display && !chosenByUser &&
        IsInvisibleDriver(SDL_GetCurrentVideoDriver())) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw SdlError("No display available: only an invisible video driver could start.");
    }
}

}  // namespace engine::sdl
