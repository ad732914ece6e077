#pragma once

#include "engine/core/Component.h"

namespace engine {

// Clips everything below its object to its RectTransform's rectangle, for
// drawing and for pointer hits (a scroll view's viewport).
class RectMask : public Component {};

}  // namespace engine
