#pragma once

#include <cstdint>

namespace Assets::Scripts::ScoreObserver {

// Stars earned in a level; the star bar lowers it as time or moves run out.
enum class StarRatingEnum : int32_t {
    Zero = 0,
    One = 1,
    Two = 2,
    Three = 3,
};

// The member name ("Zero" ... "Three"), as analytics writes it.
const char* ToString(StarRatingEnum rating);

}  // namespace Assets::Scripts::ScoreObserver
