#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

// A non-owning reference that reads as empty once its target is destroyed.
// Testing it for presence is how a component learns that a part is missing.
// It may also point at a run-long holder (not an Object), which never ends
// before the scenes that use it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}              // NOLINT: an empty reference reads naturally as nullptr
    Ref(T* target) { Reset(target); }   // NOLINT
    Ref(T& target) { Reset(&target); }  // NOLINT

    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {  // NOLINT
        Reset(other.Get());
    }

    void Reset(T* target = nullptr) {
        target_ = target;
        token_.reset();
        if constexpr (std::is_base_of_v<Object, T>) {
            tracked_ = true;
            if (target != nullptr) {
                token_ = Object::LifeTokenOf(*target);
            }
        }
    }

    T* Get() const {
        if (!tracked_) {
            return target_;
        }
        const auto token = token_.lock();
        return token && *token ? target_ : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    std::weak_ptr<bool> token_;
    // Scene objects are watched for their end; run-long holders outlive every scene.
    bool tracked_ = false;
};

}  // namespace engine
