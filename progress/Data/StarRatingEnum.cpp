/*
 * Turns a star rating into its name for output.
 */
#include "progress/Data/StarRatingEnum.h"

namespace Assets::Scripts::ScoreObserver {

const char* ToString(StarRatingEnum rating) {
    switch (rating) {
        case StarRatingEnum::Zero:
            return "Zero";
        case StarRatingEnum::One:
            return "One";
        case StarRatingEnum::Two:
            return "Two";
        case StarRatingEnum::Three:
            return "Three";
    }
    // Reached only when a number outside 0 to 3 has been cast to the enum.
    return "Unknown";
}

}  // namespace Assets::Scripts::ScoreObserver
