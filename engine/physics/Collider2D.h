#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/physics/WorldShape2D.h"

namespace engine {

// Base of the 2D trigger colliders. A collider takes part in the scene's
// Physics2D while it is enabled and its object is active: it registers in
// OnEnable and leaves (ending all its overlaps) in OnDisable. Its tag is its
// object's tag. The shape follows the object's world position, rotation and
// scale, shifted by the offset (in the object's local space).
//
// Trigger entries are reported for a pair when at least one of the two is a
// trigger (the default): there is no solid collision response.
class Collider2D : public Component {
public:
    Vector2 Offset() const { return offset_; }
    void SetOffset(Vector2 offset) { offset_ = offset; }
    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
    // 0..31. Probes skip layers outside their mask; the default mask leaves
    // out Physics2D::kIgnoreProbesLayer (for a collider that must not be
    // found by probes made from its own position).
    int32_t Layer() const { return layer_; }
    void SetLayer(int32_t layer);
    // The layers whose colliders this one meets (bit n = layer n; all by
    // default). A pair enters only when each one's mask holds the other's
    // layer, like a row and a column of an engine's collision matrix: a
    // checkout that only the shopper may reach leaves out everyone else.
    uint32_t TriggerMask() const { return triggerMask_; }
    void SetTriggerMask(uint32_t mask) { triggerMask_ = mask; }
    bool MeetsLayer(int32_t layer) const { return (triggerMask_ >> layer & 1u) != 0u; }

    const std::string& Tag() const;
    bool CompareTag(const std::string& tag) const;

    // The shape now, in world space (recomputed from the transform).
    const WorldShape2D& WorldShape() const;
    bool OverlapPoint(Vector2 worldPoint) const;

    // Order in which colliders became enabled in their scene (probe order).
    uint64_t ActivationSerial() const { return activationSerial_; }
    bool IsRegistered() const { return registered_; }

protected:
    Collider2D() = default;
    void OnEnable() final;
    void OnDisable() final;
    // Writes the shape in world space into shape (bounds are updated after).
    virtual void BuildWorldShape(WorldShape2D& shape) const = 0;
    // The farthest the shape reaches from the offset point, in local units
    // (lets a probe pass over far colliders without building their shapes).
    virtual float LocalExtent() const = 0;
    Vector2 ToWorld(Vector2 local) const;
    float WorldScale() const;

private:
    friend class Physics2D;

    Vector2 offset_;
    bool isTrigger_ = true;
    int32_t layer_ = 0;
    uint32_t triggerMask_ = 0xFFFFFFFFu;
    bool registered_ = false;
    uint64_t activationSerial_ = 0;
    mutable WorldShape2D shape_;
};

}  // namespace engine
