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

}  // namespace testsupport
