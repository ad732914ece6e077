/*
 * Sets the object's local height each frame to a sine wave around the height read in Start,
 * leaving x and z as they are.
 */
#include "level/Items/Hover.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Assets::Scripts::Items {

void Hover::Start() {
    originalY_ = GetTransform().LocalPosition().y;
}

void Hover::Update() {
    engine::Vector3 position = GetTransform().LocalPosition();
    position.y = originalY_ + std::sin(GetTime().RealTime() * verticalSpeed_) * amplitude_;
    GetTransform().SetLocalPosition(position);
}

}  // namespace Assets::Scripts::Items
