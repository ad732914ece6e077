/*
 * Turns held keys into grid directions through one table, which DetectInput reads from key to
 * direction and KeyFor from direction to key. The order of the table matters to both.
 */
#include "level/InputDetection/KeyboardInputDetector.h"

#include <algorithm>

#include <array>
#include <utility>

#include "engine/core/Context.h"
#include "engine/input/Input.h"

namespace Assets::Scripts::InputDetection {

namespace {

// Tested in this order; the first key held wins.
constexpr std::array<std::pair<engine::KeyCode, InputDirection>, 8> kKeys = {{
    {engine::KeyCode::Q, InputDirection::NW},
    {engine::KeyCode::W, InputDirection::NE},
    {engine::KeyCode::A, InputDirection::SW},
    {engine::KeyCode::S, InputDirection::SE},
    {engine::KeyCode::UpArrow, InputDirection::NE},
    {engine::KeyCode::RightArrow, InputDirection::SE},
    {engine::KeyCode::DownArrow, InputDirection::SW},
    {engine::KeyCode::LeftArrow, InputDirection::NW},
}};

}  // namespace

void KeyboardInputDetector::DetectInput() {
    const engine::Input& input = GetContext().input;
    for (const auto& [key, direction] : kKeys) {
        if (input.GetKey(key)) {
            BroadcastInputDetected(direction);
            // Stopping at the first match keeps it to one direction per call: with W and LeftArrow
            // held, W comes earlier and NE is sent.
            return;
        }
    }
}

engine::KeyCode KeyboardInputDetector::KeyFor(InputDirection direction) {
    // The letters come first in the table.
    const auto found = std::find_if(kKeys.begin(), kKeys.end(), [direction](const auto& entry) {
        return entry.second == direction;
    });
    // The direction must be one of the four named values, each of which the table holds. NE gives
    // W, not UpArrow.
    return found->first;
}

}  // namespace Assets::Scripts::InputDetection
