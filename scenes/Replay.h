#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/Input.h"

namespace scenes {

// One input of a recorded play. Frames count from 0, the first frame of the
// replay's scene; an input applies during its frame, where the game's input
// detection runs.
struct ReplayInput {
    int64_t frame = 0;
    // A direction as the input detection broadcasts it (NE 0, SE 1, SW 2, NW 3),
    // repeated on `repeat` consecutive frames (a held key).
    std::optional<int32_t> direction;
    int64_t repeat = 1;
    // A finger path in screen pixels, one point per frame from `frame` on:
    // the first point touches down, the last one lifts.
    std::vector<engine::Vector2> touchPath;
};

// What a replay file may ask for, so that playing one always ends soon and
// every number stays far from overflow.
struct ReplayLimits {
    static constexpr float kShortestStep = 0.001f;   // seconds per frame
    static constexpr int64_t kMostFrames = 432'000;  // two hours at 60 frames a second
    static constexpr int kMostScreenPixels = 16384;
};

// One raw input event of a recorded play, in the scene frame whose input step
// applied it; or, without an input event, the screen size changing to
// screenWidth x screenHeight before that frame's input step.
struct ReplayEvent {
    int64_t frame = 0;
    std::optional<engine::Input::InputEvent> input;
    int screenWidth = 0;
    int screenHeight = 0;

    bool operator==(const ReplayEvent&) const = default;
};

// A recorded play from one scene on (into the scenes it leads to): everything
// needed to run it again the same way.
// Recordings hold every pointer and key event (events); the older form, still
// read and handy to write by hand, holds directions and finger paths (inputs).
struct Replay {
    static constexpr int kVersion = 2;
    static constexpr int kOldestVersion = 1;

    std::string scene;
    float fixedStep = 1.0f / 60.0f;
    uint32_t seed = 5489u;
    int screenWidth = 1280;
    int screenHeight = 720;
    int64_t frames = 0;  // how many frames the recording ran
    std::vector<ReplayInput> inputs;
    std::vector<ReplayEvent> events;

    // The last frame on which an input applies (-1 without inputs).
    int64_t LastInputFrame() const;
};

struct ReplayReadResult {
    std::optional<Replay> replay;
    std::string error;  // names the file and the fault when replay is empty
};

// Direction names as they appear in replay files.
std::optional<int32_t> ReplayDirectionFromName(const std::string& name);
std::string ReplayDirectionName(int32_t direction);

ReplayReadResult ParseReplay(const std::string& text, const std::string& fileName);
ReplayReadResult ReadReplayFile(const std::string& path);
std::string SerializeReplay(const Replay& replay);
// Writes the file whole; false (with a message in error) when it cannot.
bool WriteReplayFile(const std::string& path, const Replay& replay, std::string& error);

}  // namespace scenes
