#pragma once

#include <string>

namespace scenes {

class GameRuntime;

// Draws without a window for a screenshot run. Like the window, it lives
// inside the runtime's scope.
class DesktopPicture {
public:
    virtual ~DesktopPicture() = default;
    // Draws the runtime's current scene and writes it as a PNG file; the
    // reason when that fails, empty on success.
    virtual std::string Save(GameRuntime& runtime, const std::string& file) = 0;
};

}  // namespace scenes
