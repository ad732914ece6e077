/*
 * Gives each kind of prize its enumerator's text as a string literal, which callers must not free;
 * a number outside the enum, such as 5, gives "Unknown".
 */
#include "progress/SavedData/PrizeTypeEnum.h"

namespace Assets::Scripts::SavedData {

const char* ToString(PrizeTypeEnum type) {
    switch (type) {
        case PrizeTypeEnum::Character:
            return "Character";
        case PrizeTypeEnum::Items:
            return "Items";
        case PrizeTypeEnum::NPCs:
            return "NPCs";
        case PrizeTypeEnum::Supermarket:
            return "Supermarket";
        case PrizeTypeEnum::ShoppingCart:
            return "ShoppingCart";
    }
    return "Unknown";
}

}  // namespace Assets::Scripts::SavedData
