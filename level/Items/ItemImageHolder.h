#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Required.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Vector2.h"

namespace engine {
class Animator;
class GameObject;
class Image;
struct Sprite;
}  // namespace engine

namespace Assets::Scripts::Items {

// One slot of the shopping list: the item's picture and a tick over it once
// collected. To point at a missing item it plays "Error" and shakes sideways.
class ItemImageHolder : public engine::Component {
public:
    static constexpr const char* errorAnimation = "Error";

    // Set in the scene (the animator may be empty). The shake is sideways, in
    // canvas units, for the given real seconds.
    engine::Ref<engine::Animator> animator;
    engine::Required<engine::Image> itemIcon{*this, "itemIcon"};
    engine::Required<engine::GameObject> itemCollectedIcon{*this, "itemCollectedIcon"};
    void SetErrorShake(float amplitude, float seconds) {
        shakeAmplitude_ = amplitude;
        shakeSeconds_ = seconds;
    }

    int64_t ItemInstanceId() const { return itemInstanceId_; }
    void SetItemInstanceId(int64_t id) { itemInstanceId_ = id; }
    bool IsItemCollected() const;
    void SetIsItemCollected(bool value);
    // True hides the tick; false empties the slot (picture, tick and animator go).
    void SetIsInUse(bool value);
    bool IsInUse() const { return inUse_; }
    void SetItemImageSprite(std::shared_ptr<const engine::Sprite> sprite);
    engine::Image* ItemIcon() const { return itemIcon.Get(); }
    void PlayErrorAnimation();
    bool IsShaking() const { return shake_.IsRunning(); }

protected:
    void OnDisable() override;

private:
    engine::Routine Shake();
    void EndShake();

    int64_t itemInstanceId_ = 0;
    bool inUse_ = true;
    float shakeAmplitude_ = 12.0f;
    float shakeSeconds_ = 0.4f;
    engine::RoutineHandle shake_;
    engine::Vector2 restPosition_;
};

}  // namespace Assets::Scripts::Items
