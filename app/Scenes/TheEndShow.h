#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Assets::Scripts::Scenes {

// The show the end scene plays before its menu (the fly-over over the
// supermarket); what it shows lives with the actors it films.
class TheEndShow : public engine::Component {
public:
    // Raised once the show is over, by its own end or by Skip.
    engine::Event<> Complete;

    // Before the show: the frame is made ready (black bars closed).
    virtual void Prepare() = 0;
    virtual void Play() = 0;
    virtual void Skip() = 0;
};

}  // namespace Assets::Scripts::Scenes
