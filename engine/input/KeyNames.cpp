/*
 * Converts keys to text and back through one table indexed by the numeric value of KeyCode, so for
 * keys other than None the two functions undo each other.
 */
#include "engine/input/KeyNames.h"

#include <array>

namespace engine {
namespace {

constexpr auto kKeyCount = static_cast<size_t>(KeyCode::Count);

// In the order of KeyCode.
constexpr std::array<const char*, kKeyCount> kNames = {
    "None",       "A",      "B",      "C",      "D",      "E",         "F",         "G",
    "H",          "I",      "J",      "K",      "L",      "M",         "N",         "O",
    "P",          "Q",      "R",      "S",      "T",      "U",         "V",         "W",
    "X",          "Y",      "Z",      "Alpha0", "Alpha1", "Alpha2",    "Alpha3",    "Alpha4",
    "Alpha5",     "Alpha6", "Alpha7", "Alpha8", "Alpha9", "UpArrow",   "DownArrow", "LeftArrow",
    "RightArrow", "Escape", "Return", "Space",  "Tab",    "Backspace", "F1",        "F2",
    "F3",         "F4",     "F5",     "F6",     "F7",     "F8",        "F9",        "F10",
    "F11",        "F12"};
// Too few names would leave null pointers at the end of the array, which this catches; names in
// the wrong order would still compile.
static_assert(kNames[kKeyCount - 1] != nullptr, "every key needs a name");

}  // namespace

std::string KeyName(KeyCode key) {
    const auto index = static_cast<size_t>(key);
    // Count itself and values beyond it give "None".
    return index < kKeyCount ? kNames[index] : kNames[0];
}

std::optional<KeyCode> KeyFromName(const std::string& name) {
    // Starts at 1 so that "None" yields no key; case matters, so "escape" finds nothing.
    for (size_t i = 1; i < kKeyCount; ++i) {
        if (name == kNames[i]) {
            return static_cast<KeyCode>(i);
        }
    }
    return std::nullopt;
}

}  // namespace engine
