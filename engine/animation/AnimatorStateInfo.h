#pragma once

#include <string>

namespace engine {

// What a state behaviour is told about the state it is attached to.
struct AnimatorStateInfo {
    std::string name;
    // Passes of the state so far: 0.5 is half way through the first pass;
    // keeps growing past 1 (a non-looping state holds its last frame there).
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds of one pass at speed 1
    bool loop = false;
};

}  // namespace engine
