#pragma once

#include <optional>
#include <string>

#include "engine/input/KeyCode.h"

namespace engine {

// Stable names of the keys for files people may read or write by hand
// ("A", "Alpha7", "Escape", "F12"): recordings of input use them.
std::string KeyName(KeyCode key);
// The key of a name, or none for a name no key has (or "None").
std::optional<KeyCode> KeyFromName(const std::string& name);

}  // namespace engine
