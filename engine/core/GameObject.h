/*
 * Defines the scene node and its component look-ups. AddComponent builds a component and hands it
 * to Attach, which stores it and registers it with the scene. The look-ups then scan the component
 * list by dynamic_cast, on this object alone, down through the children or up through the parents.
 * Components are owned here, while parent and children are plain pointers.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

// A named node of a scene with a transform, children in order and components.
// Owned by its Scene; create it through Scene::CreateGameObject.
class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    // The object's own flag, which can be true while an inactive ancestor makes ActiveInHierarchy
    // false.
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    Scene& GetScene() const { return scene_; }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    GameObject* Parent() const { return parent_; }
    const std::vector<GameObject*>& Children() const { return children_; }
    // Reparents; by default the world position stays where it is.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    bool IsDescendantOf(const GameObject& ancestor) const;
    // Position among the parent's children (or the scene's roots); it decides
    // the order of drawing and of look-ups. Out-of-range indices clamp.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Relies on the clamping of indices: 1 << 30 is 1073741824, far beyond a realistic child count
    // and still within int.
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }

    // The returned reference stays valid as more components are added, because the list holds
    // pointers and growing it does not move the components themselves.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    // The cast also matches derived types, so asking for a base class finds its subclasses. The
    // first match in order of attachment wins, and a component marked destroyed is skipped while
    // it is still in the list.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyed_) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->destroyed_) {
                found.push_back(match);
            }
        }
        return found;
    }

    // Depth-first in child order, this object first. Inactive objects are
    // searched only when asked; destroyed ones never.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // Cuts off the whole branch: nothing beneath a dead object is searched, even with
        // includeInactive.
        if (!IsAlive() || (!includeInactive && !ActiveInHierarchy())) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const GameObject* child : children_) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    // Same order and filters as GetComponentInChildren, but each level appends to one shared
    // vector.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }

    // Starts at this object and climbs to the root; the nearest match wins, whether or not the
    // objects on the way are active.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* object = this; object != nullptr; object = object->parent_) {
            if (T* found = object->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    // SetParent leaves parent_ and children_ to Scene::Reparent, which needs this access to change
    // them.
    friend class Scene;

    // The part of AddComponent that does not depend on T; its body stays in the source file, where
    // Scene is a complete type.
    void Attach(std::unique_ptr<Component> component);

    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!IsAlive() || (!includeInactive && !ActiveInHierarchy())) {
            return;
        }
        for (T* own : GetComponents<T>()) {
            found.push_back(own);
        }
        for (const GameObject* child : children_) {
            child->CollectInChildren(found, includeInactive);
        }
    }

    Scene& scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool wasActiveInHierarchy_ = false;
    bool destroyed_ = false;
    // Built from *this before the members below it exist, so the Transform constructor must not
    // use the parent, children or components.
    Transform transform_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    // Declared last and so destroyed first, while the name, tag and transform still exist.
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
