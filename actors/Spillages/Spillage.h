#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Collider2D;
}  // namespace engine

namespace Assets::Scripts::Spillages {

// A puddle on one cell of the path. The shopper slows down by itself when it
// finds the puddle's collider ahead; the puddle only splashes as it enters.
class Spillage : public engine::Component {
public:
    static constexpr const char* CHARACTER_TAG = "C";

    // The splash on the same object; empty in preview mode.
    engine::Ref<engine::AudioSource> audioSource;

    // In preview mode the puddle is scenery: no collider, no sound source.
    void Initialize(bool isPreviewMode);

protected:
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace Assets::Scripts::Spillages
