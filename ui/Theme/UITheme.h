#pragma once

#include "engine/core/Color.h"
#include "progress/SavedData/PrizeId.h"

namespace Assets::Scripts::Theme {

// The interface colours that go with a supermarket prize. A theme nobody
// defined is all zero: transparent black.
struct UITheme {
    SavedData::PrizeId Id = static_cast<SavedData::PrizeId>(0);
    engine::Color BackgroundColor = engine::Color::Clear();
    engine::Color MenuColor = engine::Color::Clear();

    bool operator==(const UITheme&) const = default;
};

}  // namespace Assets::Scripts::Theme
