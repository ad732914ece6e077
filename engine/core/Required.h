#pragma once

#include <type_traits>

#include "engine/core/Ref.h"

namespace engine {

class Component;

// The part of a required link its component knows about: the field's name and
// whether it was set. A link registers with its component when constructed, so
// the scene can name every unset link before anything wakes.
class RequiredLink {
public:
    RequiredLink(const RequiredLink&) = delete;
    RequiredLink& operator=(const RequiredLink&) = delete;

    const char* Field() const { return field_; }
    virtual bool IsSet() const = 0;

protected:
    RequiredLink(Component& owner, const char* field);
    ~RequiredLink() = default;

private:
    const char* field_;
};

// A link a component cannot work without, set by the scene's builder. Unlike a
// Ref it is declared with its owner and field name:
//     engine::Required<AudioManager> audioManager{*this, "audioManager"};
// An unset one stops the scene's start with an error that names the component,
// its object and the field. It may point at a scene object (then it reads as
// empty once the target is destroyed, as a Ref does) or at a run-long holder.
template <class T>
class Required final : public RequiredLink {
public:
    Required(Component& owner, const char* field) : RequiredLink(owner, field) {}

    Required& operator=(T* target) {
        Bind(target);
        return *this;
    }
    Required& operator=(T& target) {
        Bind(&target);
        return *this;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Required& operator=(const Ref<U>& target) {
        Bind(target.Get());
        return *this;
    }

    T* Get() const { return target_.Get(); }
    // Set by the builder; a target the game destroyed since still counts as set
    // (the link then reads as empty, as a Ref does).
    bool IsSet() const override { return set_; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    operator Ref<T>() const  // NOLINT: hands the link on as an ordinary reference
    {
        return target_;
    }

private:
    void Bind(T* target) {
        target_.Reset(target);
        set_ = target != nullptr;
    }

    Ref<T> target_;
    bool set_ = false;
};

}  // namespace engine
