/*
 * Settles a load exactly once: the first of Finish or Fail wins, and handlers run after the flags
 * are set.
 */
#include "engine/scenes/AsyncOperation.h"

namespace engine {

void AsyncOperation::Finish() {
    if (done_) {
        return;
    }
    progress_ = 1.0f;
    done_ = true;
    completed_.Invoke(*this);
}

void AsyncOperation::Fail(std::string error) {
    if (done_) {
        return;
    }
    error_ = std::move(error);
    failed_ = true;
    done_ = true;
    completed_.Invoke(*this);
}

}  // namespace engine
