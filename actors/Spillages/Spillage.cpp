/*
 * Initialize decides whether the puddle can sound: in a level it looks up the source that the
 * trigger handler plays, in a preview it removes both collider and source.
 */
#include "actors/Spillages/Spillage.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"

namespace Assets::Scripts::Spillages {

void Spillage::Initialize(bool isPreviewMode) {
    engine::GameObject& object = GetGameObject();
    if (!isPreviewMode) {
        audioSource = object.GetComponent<engine::AudioSource>();
        return;
    }
    audioSource = nullptr;
    if (auto* collider = object.GetComponent<engine::Collider2D>()) {
        GetScene().Destroy(*collider);
    }
    if (auto* source = object.GetComponent<engine::AudioSource>()) {
        GetScene().Destroy(*source);
    }
}

// A splash still sounding starts again: every entry is heard.
void Spillage::OnTriggerEnter2D(engine::Collider2D& other) {
    // Other colliders make no splash, and a puddle without a sound source stays silent.
    if (other.CompareTag(CHARACTER_TAG) && audioSource) {
        audioSource->Stop();
        audioSource->Play();
    }
}

}  // namespace Assets::Scripts::Spillages
