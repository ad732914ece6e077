#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"

namespace engine {
class Animator;
class Collider2D;
}  // namespace engine
namespace Assets::Scripts::Audio {
class AudioManager;
}

namespace Assets::Scripts::Checkouts {

class TillsManager;

// One checkout. Its object carries a trigger where the shopper arrives; a
// closed till only complains, an open one hands the arrival to the manager.
class Till : public engine::Component {
public:
    static constexpr const char* openAnimation = "Open";
    static constexpr const char* closeAnimation = "Close";

    // Set in the scene (the manager may be empty: such a till is inert when open).
    engine::Required<engine::Animator> animator{*this, "animator"};
    engine::Required<Audio::AudioManager> audioManager{*this, "audioManager"};
    engine::Required<TillsManager> tillManager{*this, "tillManager"};

    bool IsOpen() const { return open_; }
    void SetIsOpen(bool value);

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    bool open_ = false;
};

}  // namespace Assets::Scripts::Checkouts
