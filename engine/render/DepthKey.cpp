#include "engine/render/DepthKey.h"

#include <tuple>

namespace engine {

bool DepthKey::operator<(const DepthKey& other) const {
    // y is negated: higher on the screen sorts first.
    return std::tie(sortingLayer, sortingOrder, other.y, kind, sequence, subSequence) <
           std::tie(other.sortingLayer, other.sortingOrder, y, other.kind, other.sequence,
                    other.subSequence);
}

}  // namespace engine
