/*
 * Implements the changes to a scene node's active flag, parent, sibling place and components. The
 * node updates its own flag or component list and leaves hierarchy links and sibling order to its
 * Scene, which it asks for a refresh once activity, parent or components have changed.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* object = this; object != nullptr; object = object->parent_) {
        if (!object->activeSelf_) {
            return false;
        }
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    scene_.Refresh(*this);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    // Refuses this object and its own descendants as parent, since a cycle would make the upward
    // walks here endless.
    if (parent == parent_ || parent == this ||
        (parent != nullptr && parent->IsDescendantOf(*this))) {
        return;
    }
    // Read before the move, so that the same position can be set again under the new parent.
    const Vector3 world = transform_.Position();
    scene_.Reparent(*this, parent);
    if (worldPositionStays) {
        transform_.SetPosition(world);
    }
    scene_.Refresh(*this);
}

bool GameObject::IsDescendantOf(const GameObject& ancestor) const {
    for (const GameObject* object = parent_; object != nullptr; object = object->parent_) {
        if (object == &ancestor) {
            return true;
        }
    }
    return false;
}

int GameObject::SiblingIndex() const {
    return scene_.SiblingIndexOf(*this);
}

void GameObject::SetSiblingIndex(int index) {
    scene_.MoveSibling(*this, index);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    component->gameObject_ = this;
    Component& attached = *component;
    components_.push_back(std::move(component));
    // By now the component knows its owner and is in the list, so the scene registers a complete
    // one.
    scene_.Register(attached);
    scene_.RefreshSelf(*this);
}

}  // namespace engine
