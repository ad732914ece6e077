#pragma once

#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {
class Scene;
}

namespace testsupport {

// Window shapes an interface must survive: the reference, a square-ish one,
// portrait, the smallest window, a 4K screen and an ultra-wide one.
struct ScreenSize {
    int width;
    int height;
    engine::Vector2 AsVector() const {
        return {static_cast<float>(width), static_cast<float>(height)};
    }
};
const std::vector<ScreenSize>& ShapesOfWindow();

// What is wrong with the layout of a scene's interface on a screen of this
// size: each element (a rectangle that does not stretch with its parent; a
// stretching one is a layer and its contents are the elements) of an active
// canvas that leaves the screen, and (when asked) each two elements of one
// canvas that cover each other. Empty when everything fits.
enum class LayoutCheck { OnScreen, OnScreenAndApart };
std::vector<std::string> ScreenLayoutFaults(engine::Scene& scene, engine::Vector2 screen,
                                            LayoutCheck check = LayoutCheck::OnScreenAndApart);

// An overlap meant to be there: the two boxes' paths end with `first` and
// `second` (either way round), for the reason given.
struct DeliberateOverlap {
    std::string first;
    std::string second;
    std::string reason;
};

// Each two live controls a player can press or texts a player reads, at any
// depth of an active canvas, whose boxes cover each other on a screen of this
// size; one inside the other (a button's label, a panel's text) is its content,
// not an overlap. Each canvas is checked on its own: one standing over another
// (the loading screen, the frame counter) covers it on purpose.
std::vector<std::string> ControlOverlapFaults(engine::Scene& scene, engine::Vector2 screen,
                                              const std::vector<DeliberateOverlap>& allowed = {});

}  // namespace testsupport
