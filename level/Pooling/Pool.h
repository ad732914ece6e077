#pragma once

#include <memory>
#include <stack>

#include "level/Pooling/IFactory.h"

namespace Assets::Scripts::Pooling {

// Keeps reusable objects so that they are not made and destroyed for every
// use. The last released object is handed out first. The pool never destroys
// its objects (they live as long as their scene) and trusts its callers: it
// does not look for double releases or for objects it did not make.
template <class T>
class Pool {
public:
    explicit Pool(std::unique_ptr<IFactory<T>> factory) : factory_(std::move(factory)) {}
    virtual ~Pool() = default;
    Pool(const Pool&) = delete;
    Pool& operator=(const Pool&) = delete;

    void Create(int poolSize) {
        for (int i = 0; i < poolSize; ++i) {
            if (T* made = Make()) {
                available_.push(made);
            }
        }
    }

    T* Allocate() {
        if (available_.empty()) {
            return Make();
        }
        T* top = available_.top();
        available_.pop();
        return top;
    }

    void Release(T& object) { available_.push(&object); }

    size_t AvailableCount() const { return available_.size(); }

protected:
    // Lets a subclass hook each new object (for example to release it when done).
    virtual void InitialiseGameObject(T& /*object*/) {}

private:
    T* Make() {
        T* made = factory_->Create();
        if (made != nullptr) {
            InitialiseGameObject(*made);
        }
        return made;
    }

    std::unique_ptr<IFactory<T>> factory_;
    std::stack<T*> available_;
};

}  // namespace Assets::Scripts::Pooling
