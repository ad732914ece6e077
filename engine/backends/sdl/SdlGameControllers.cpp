/*
 * Pairs each open SDL device with an engine controller and turns SDL's events into calls on that
 * pair. Handle is the way in: an added event leads to Add, a removed one to Remove, and button and
 * stick events look up their pair through Find. The map is keyed by SDL's joystick instance id. A
 * button or axis event whose id is not in the map still counts as handled but changes nothing.
 */
#include "engine/backends/sdl/SdlGameControllers.h"

#include <SDL.h>

#include <optional>

#include "engine/core/Log.h"
#include "engine/input/GameController.h"

namespace engine::sdl {

namespace {

using Button = GameController::Button;

// Buttons without an engine counterpart, such as the guide button or the stick clicks, give
// nothing, and Handle then drops the event.
std::optional<Button> ButtonFromSdl(uint8_t button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return Button::A;
        case SDL_CONTROLLER_BUTTON_B:
            return Button::B;
        case SDL_CONTROLLER_BUTTON_X:
            return Button::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return Button::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return Button::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return Button::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return Button::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return Button::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Button::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Button::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Button::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Button::DPadRight;
        default:
            return std::nullopt;
    }
}

// Scales by SDL's largest axis value: 32767 gives 1.0 and 16384 about 0.5, while the lowest input,
// -32768, lands a hair below -1.
float AxisValue(int16_t value) {
    return static_cast<float>(value) / static_cast<float>(SDL_JOYSTICK_AXIS_MAX);
}

}  // namespace

// Owns the opened device: erasing the map entry closes it. The last x and y are kept because SDL
// reports one axis per event while MoveStick takes both.
struct SdlGameControllers::Plugged {
    Plugged(SDL_GameController* device, Input& input) : device(device), controller(input) {}
    ~Plugged() { SDL_GameControllerClose(device); }

    SDL_GameController* device;
    GameController controller;
    float x = 0.0f;
    float y = 0.0f;  // upwards
};

SdlGameControllers::SdlGameControllers(Input& input) : input_(input) {
    // Without the subsystem the game still plays with keyboard and mouse.
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) {
        Log::Warning(std::string("Game controllers unavailable: ") + SDL_GetError());
    }
}

SdlGameControllers::~SdlGameControllers() {
    // The devices must close while the subsystem still runs, so the map is emptied here and not
    // left to the member's own destruction, which comes after this body.
    controllers_.clear();
    // SDL counts the starts of a subsystem, so only a start that succeeded may be given back.
    if (started_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

bool SdlGameControllers::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // Here the field is a device index, good for opening; in the other controller events
            // it is the instance id.
            Add(event.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            Remove(event.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (Plugged* plugged = Find(event.cbutton.which)) {
                if (const auto button = ButtonFromSdl(event.cbutton.button)) {
                    if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                        plugged->controller.Press(*button);
                    } else {
                        plugged->controller.Release(*button);
                    }
                }
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (Plugged* plugged = Find(event.caxis.which)) {
                if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
                    plugged->x = AxisValue(event.caxis.value);
                } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                    plugged->y = -AxisValue(event.caxis.value);  // SDL counts downwards
                } else {
                    // The triggers and the right stick end here: the event is a controller's, but
                    // the stick has not moved.
                    return true;
                }
                plugged->controller.MoveStick(plugged->x, plugged->y);
            }
            return true;
        default:
            return false;
    }
}

void SdlGameControllers::Add(int32_t deviceIndex) {
    SDL_GameController* device = SDL_GameControllerOpen(deviceIndex);
    if (device == nullptr) {
        Log::Warning(std::string("A game controller could not be opened: ") + SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(device));
    // Opening a device that is already open returns the same one with its count raised, so the
    // close below drops only that extra count and the stored entry stays usable.
    if (controllers_.contains(id)) {
        SDL_GameControllerClose(device);  // already open: SDL reports those present twice
        return;
    }
    const char* name = SDL_GameControllerName(device);
    Log::Info(std::string("Game controller connected: ") + (name != nullptr ? name : "unnamed"));
    controllers_.emplace(id, std::make_unique<Plugged>(device, input_));
}

void SdlGameControllers::Remove(int32_t instanceId) {
    if (controllers_.erase(instanceId) > 0) {
        Log::Info("Game controller disconnected");
    }
}

SdlGameControllers::Plugged* SdlGameControllers::Find(int32_t instanceId) {
    const auto found = controllers_.find(instanceId);
    return found != controllers_.end() ? found->second.get() : nullptr;
}

}  // namespace engine::sdl
