#pragma once

#include "engine/core/Component.h"

namespace Assets::Scripts::GameState {

// What the level's flow needs of the swinging aisles: their sound on or off.
// The aisles' manager (an actor) is one; a level without aisles has none.
class SwingingAislesAudio : public engine::Component {
public:
    virtual void SetIsAudioEnabled(bool value) = 0;
};

}  // namespace Assets::Scripts::GameState
