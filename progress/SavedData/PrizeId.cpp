/*
 * Turns a prize into the text of its enumerator. The text doubles as the key of the prize's name
 * in "Strings", so changing a literal here breaks that lookup unless the table changes too. The
 * results are string literals, which stay valid for the whole run and are not to be freed.
 */
#include "progress/SavedData/PrizeId.h"

namespace Assets::Scripts::SavedData {

const char* ToString(PrizeId id) {
    // Has no default label, so compilers that warn about unhandled enumerators can point out a
    // prize added to the enum but not here.
    switch (id) {
        case PrizeId::VuzizCharacter:
            return "VuzizCharacter";
        case PrizeId::ZerovuCharacter:
            return "ZerovuCharacter";
        case PrizeId::VazadoCharacter:
            return "VazadoCharacter";
        case PrizeId::VuzizItems:
            return "VuzizItems";
        case PrizeId::ZerovuItems:
            return "ZerovuItems";
        case PrizeId::VazadoItems:
            return "VazadoItems";
        case PrizeId::EssentialItems:
            return "EssentialItems";
        case PrizeId::VuzizNPCs:
            return "VuzizNPCs";
        case PrizeId::ZerovuNPCs:
            return "ZerovuNPCs";
        case PrizeId::VazadoNPCs:
            return "VazadoNPCs";
        case PrizeId::VuzizSupermarket:
            return "VuzizSupermarket";
        case PrizeId::ZerovuSupermarket:
            return "ZerovuSupermarket";
        case PrizeId::VazadoSupermarket:
            return "VazadoSupermarket";
        case PrizeId::VuzizShoppingCart:
            return "VuzizShoppingCart";
        case PrizeId::ZerovuShoppingCart:
            return "ZerovuShoppingCart";
        case PrizeId::VazadoShoppingCart:
            return "VazadoShoppingCart";
        case PrizeId::HueShoppingCart:
            return "HueShoppingCart";
    }
    // Reached by a number cast to PrizeId that matches no case, such as 17.
    return "Unknown";
}

}  // namespace Assets::Scripts::SavedData
