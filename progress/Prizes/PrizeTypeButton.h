#pragma once

#include "engine/core/Component.h"
#include "progress/SavedData/PrizeTypeEnum.h"

namespace Assets::Scripts::Prizes {

// Marks a button of the prizes main menu with the prize type it opens.
class PrizeTypeButton : public engine::Component {
public:
    SavedData::PrizeTypeEnum PrizeType = SavedData::PrizeTypeEnum::Character;
};

}  // namespace Assets::Scripts::Prizes
