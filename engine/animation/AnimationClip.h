#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// A named event inside a clip, raised when the state's normalised time passes
// `normalizedTime` (0..1). In a looping state it is raised once per cycle.
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string name;
};

// One animation state's pictures: frame i shows from i * frameTime to
// (i + 1) * frameTime. A looping clip starts over after its last frame; a
// non-looping one holds its last frame.
struct AnimationClip {
    std::string name;
    std::vector<SpritePtr> frames;
    float frameTime = 0.1f;
    bool loop = true;
    std::vector<AnimationEvent> events;

    // Seconds of one pass; at least one millisecond, so a clip never has zero length.
    float Length() const;
    // The frame shown at a normalised time (looping wraps, non-looping clamps);
    // null without frames.
    const SpritePtr* FrameAt(float normalizedTime) const;
};

}  // namespace engine
