/*
 * Combines the groups on an object and its ancestors into one alpha, one interactable and one
 * raycast answer. The Effective methods walk the parents on each call and store nothing. Setting a
 * flag marks the groups as changed in the scene's EventSystem, while setting alpha does not.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {

// Calls visit(group) for each enabled group from the object upwards, stopping
// after a group that ignores its parents; visit returns false to stop early.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const GameObject* node = &object; node != nullptr; node = node->Parent()) {
        bool stop = false;
        for (const auto& component : node->Components()) {
            const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
            // A disabled or dead group is passed over entirely, so its IgnoreParentGroups doesn't
            // end the walk either.
            if (group == nullptr || !group->Enabled() || !group->IsAlive()) {
                continue;
            }
            if (!visit(*group)) {
                return;
            }
            // The stop waits until the whole object is done, so other groups on the same object
            // still count.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) {
            return;
        }
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // Keeping each alpha within 0 to 1 means the product in EffectiveAlpha can't leave that range.
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

void CanvasGroup::SetInteractable(bool interactable) {
    interactable_ = interactable;
    Changed();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
    blocksRaycasts_ = blocks;
    Changed();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
    ignoreParentGroups_ = ignore;
    Changed();
}

void CanvasGroup::Changed() {
    GetScene().System<EventSystem>().MarkGroupsChanged();
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&alpha](const CanvasGroup& group) {
        // Nested groups multiply: 0.5 inside 0.5 gives 0.25, and no group at all gives 1.
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::EffectiveInteractable(const GameObject& object) {
    bool interactable = true;
    ForEachGroup(object, [&interactable](const CanvasGroup& group) {
        // Overwriting is enough, because the walk ends at the first false; true means that each
        // group visited allowed it.
        interactable = group.Interactable();
        return interactable;
    });
    return interactable;
}

bool CanvasGroup::EffectiveBlocksRaycasts(const GameObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&blocks](const CanvasGroup& group) {
        // As above, one group that doesn't block decides the answer, unless a group nearer the
        // object ignores its parents.
        blocks = group.BlocksRaycasts();
        return blocks;
    });
    return blocks;
}

}  // namespace engine
