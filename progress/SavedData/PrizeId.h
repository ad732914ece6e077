#pragma once

#include <cstdint>

namespace Assets::Scripts::SavedData {

// Every collectable prize. Its type comes from the prize table.
enum class PrizeId : int32_t {
    VuzizCharacter = 0,
    ZerovuCharacter = 1,
    VazadoCharacter = 2,
    VuzizItems = 3,
    ZerovuItems = 4,
    VazadoItems = 5,
    EssentialItems = 6,
    VuzizNPCs = 7,
    ZerovuNPCs = 8,
    VazadoNPCs = 9,
    VuzizSupermarket = 10,
    ZerovuSupermarket = 11,
    VazadoSupermarket = 12,
    VuzizShoppingCart = 13,
    ZerovuShoppingCart = 14,
    VazadoShoppingCart = 15,
    HueShoppingCart = 16,
};

constexpr int32_t kPrizeIdCount = 17;

constexpr bool IsValid(PrizeId id) {
    return static_cast<int32_t>(id) >= 0 && static_cast<int32_t>(id) < kPrizeIdCount;
}

// The member name, which is also the key of the prize's name in "Strings".
const char* ToString(PrizeId id);

}  // namespace Assets::Scripts::SavedData
