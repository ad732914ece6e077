#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"

namespace engine {

// A named event inside a clip, raised when the state's normalised time passes
// `normalizedTime` (0..1). In a looping state it is raised once per cycle.
struct AnimationEvent {
    float normalizedTime = 0.0f;
    std::string name;
};

// Where the animated object stands, relative to its parent, at a normalised time.
struct AnimationPathKey {
    float normalizedTime = 0.0f;
    Vector2 position;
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
    // Optional movement: the object's local position between these keys (in
    // time order) follows straight lines, held before the first and after the last.
    std::vector<AnimationPathKey> path;

    // Seconds of one pass; at least one millisecond, so a clip never has zero length.
    float Length() const;
    // The frame shown at a normalised time (looping wraps, non-looping clamps);
    // null without frames.
    const SpritePtr* FrameAt(float normalizedTime) const;
    // The local position the path gives at a normalised time (looping wraps);
    // none for a clip without a path.
    std::optional<Vector2> PositionAt(float normalizedTime) const;
};

}  // namespace engine
