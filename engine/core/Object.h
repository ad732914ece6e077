#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Base of everything a Ref<T> can point at. The life token is shared with
// every Ref; destroying the object marks it dead at once, even though the
// memory itself stays until the end of the frame.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int64_t InstanceId() const { return instanceId_; }
    bool IsAlive() const { return *token_; }

    // The token a non-owning link watches to learn that the object is gone.
    static std::weak_ptr<bool> LifeTokenOf(const Object& object) { return object.token_; }

protected:
    void MarkDead() { *token_ = false; }

private:
    std::shared_ptr<bool> token_;
    int64_t instanceId_;
};

}  // namespace engine
