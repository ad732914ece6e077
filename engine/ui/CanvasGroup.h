#pragma once

#include "engine/core/Component.h"

namespace engine {

class GameObject;

// Fades, locks or lets clicks through a whole branch of an interface. Values
// combine down the hierarchy: alpha multiplies, and one group that is not
// interactable (or does not block raycasts) switches that off for everything
// below it, unless a group ignores its parent groups. A disabled group has no effect.
class CanvasGroup : public Component {
public:
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);  // clamped to 0..1
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks);
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore);

    // The combined values for an object, from every group on it and above it.
    static float EffectiveAlpha(const GameObject& object);
    static bool EffectiveInteractable(const GameObject& object);
    static bool EffectiveBlocksRaycasts(const GameObject& object);

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed();

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
