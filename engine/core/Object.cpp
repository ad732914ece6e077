/*
 * Numbers objects from a shared atomic counter, starting at 1, and marks their token false on
 * destruction.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int64_t> nextInstanceId{1};
}

Object::Object() : token_(std::make_shared<bool>(true)), instanceId_(nextInstanceId++) {}

Object::~Object() {
    *token_ = false;
}

}  // namespace engine
