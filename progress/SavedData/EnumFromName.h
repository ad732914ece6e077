#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Assets::Scripts::SavedData {

// The value of an enumeration of 0..count-1 whose ToString is `name`, for
// content files that name levels and prizes the way the save file does.
template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name, int32_t count) {
    for (int32_t value = 0; value < count; ++value) {
        const auto candidate = static_cast<Enum>(value);
        if (name == ToString(candidate)) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace Assets::Scripts::SavedData
