#pragma once

#include <vector>

#include "progress/Prizes/PrizePrefabData.h"

namespace Assets::Scripts::Prizes {

// Authored: the template of each prize of one kind (shopper characters, or
// shopping carts). Its users take the first entry whose prizeID is the prize
// in use for their type.
class PrizePrefabConfig {
public:
    std::vector<PrizePrefabData> prefabs;
};

}  // namespace Assets::Scripts::Prizes
