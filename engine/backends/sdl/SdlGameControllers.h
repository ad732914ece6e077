#pragma once

#include <cstdint>
#include <map>
#include <memory>

union SDL_Event;
struct _SDL_GameController;

namespace engine {
class GameController;
class Input;
}  // namespace engine

namespace engine::sdl {

// The game controllers plugged in, through SDL's game-controller API: each is
// opened when it arrives (also those present at the start) and closed when it
// leaves, and its buttons and left stick go to its engine::GameController.
class SdlGameControllers {
public:
    explicit SdlGameControllers(Input& input);
    ~SdlGameControllers();
    SdlGameControllers(const SdlGameControllers&) = delete;
    SdlGameControllers& operator=(const SdlGameControllers&) = delete;

    // True when the event was a controller's.
    bool Handle(const SDL_Event& event);
    size_t Connected() const { return controllers_.size(); }

private:
    struct Plugged;

    void Add(int32_t deviceIndex);
    void Remove(int32_t instanceId);
    Plugged* Find(int32_t instanceId);

    Input& input_;
    bool started_ = false;
    std::map<int32_t, std::unique_ptr<Plugged>> controllers_;
};

}  // namespace engine::sdl
