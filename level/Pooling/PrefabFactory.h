#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "level/Pooling/IFactory.h"

namespace Assets::Scripts::Pooling {

// Copies a template under a parent and hands out the copy's T component.
template <class T>
class PrefabFactory : public IFactory<T> {
public:
    PrefabFactory(engine::Prefab prefab, engine::GameObject& parent)
        : prefab_(std::move(prefab)), parent_(parent) {}

    T* Create() override {
        engine::GameObject& copy = parent_.GetScene().Instantiate(prefab_, &parent_);
        return copy.GetComponentInChildren<T>(true);
    }

private:
    engine::Prefab prefab_;
    engine::GameObject& parent_;
};

}  // namespace Assets::Scripts::Pooling
