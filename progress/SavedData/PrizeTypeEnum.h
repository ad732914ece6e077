#pragma once

#include <cstdint>

namespace Assets::Scripts::SavedData {

// The five kinds of cosmetic prize; one of each kind is in use at a time.
enum class PrizeTypeEnum : int32_t {
    Character = 0,
    Items = 1,
    NPCs = 2,
    Supermarket = 3,
    ShoppingCart = 4,
};

constexpr int32_t kPrizeTypeCount = 5;

constexpr bool IsValid(PrizeTypeEnum type) {
    return static_cast<int32_t>(type) >= 0 && static_cast<int32_t>(type) < kPrizeTypeCount;
}

// The member name, for example "ShoppingCart".
const char* ToString(PrizeTypeEnum type);

}  // namespace Assets::Scripts::SavedData
