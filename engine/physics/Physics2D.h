#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/SceneSystem.h"
#include "engine/core/Vector2.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;

// The trigger physics of one scene (scene.System<Physics2D>()).
//
// Trigger entries: in the physics phase of every frame (before Update) each
// pair of registered colliders whose shapes overlap (strictly: touching is not
// overlapping) and that did not overlap at the previous step is reported once,
// to every component of both objects (Component::SendTriggerEnter2D): first to
// the object of the collider that became enabled earlier, then, if that
// collider is still registered, to the other. Pairs are visited in activation
// order. A collider that is disabled or whose object is deactivated leaves all
// its overlaps at once; enabled again while still overlapping, that is a new
// entry. Colliders of one object, or of an object and its descendants, never
// meet (one figure's parts do not trigger each other), nor do two whose
// trigger masks leave out each other's layer (Collider2D::SetTriggerMask).
// While the time scale is 0 no step runs (the game is frozen): overlaps are
// neither entered nor left, and whatever overlaps when time runs again enters then.
//
// Probes (OverlapPoint, a zero-length Linecast) return the first collider at
// a point in ACTIVATION ORDER: the one whose OnEnable ran earliest among those
// registered now (re-enabling moves a collider to the end). Shapes are read at
// the moment of the probe; points on an outline count as inside.
//
// Cost: shapes are rebuilt from the transforms once per step, then a sweep
// over bounding boxes sorted along the axis of their larger spread finds the
// candidate pairs (a line of colliders along either axis stays linear; only
// colliders heaped on one spot cost O(n^2), and then they overlap anyway);
// exact tests only for boxes that meet. A probe is O(n). See
// bench/world_physics.cpp and bench/crowded_level.cpp.
class Physics2D : public SceneSystem {
public:
    static constexpr int32_t kIgnoreProbesLayer = 2;
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    static constexpr uint32_t kDefaultProbeMask = kAllLayers & ~(1u << kIgnoreProbesLayer);

    explicit Physics2D(Scene& scene) : SceneSystem(scene) {}

    void OnPhysics() override;
    // One detection step regardless of the time scale (the frame's step calls this).
    void Step();

    Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kDefaultProbeMask) const;
    // Every collider at the point, in probe order.
    std::vector<Collider2D*> OverlapPointAll(Vector2 point,
                                             uint32_t layerMask = kDefaultProbeMask) const;
    // The first collider along from->to: nearest entry point, ties in probe
    // order. A collider holding `from` is hit at fraction 0. from == to is a point probe.
    RaycastHit2D Linecast(Vector2 from, Vector2 to, uint32_t layerMask = kDefaultProbeMask) const;

    // Registered colliders in activation order.
    const std::vector<Collider2D*>& Colliders() const { return colliders_; }
    // Pairs overlapping as of the last step.
    size_t OverlapCount() const { return overlaps_.size(); }
    bool AreOverlapping(const Collider2D& a, const Collider2D& b) const;

    // Called by Collider2D.
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);

private:
    using PairKey = std::pair<uint64_t, uint64_t>;  // activation serials, smaller first

    static PairKey KeyOf(const Collider2D& a, const Collider2D& b);
    static bool MayMeet(const Collider2D& a, const Collider2D& b);
    bool WasOverlapping(const PairKey& key) const;
    void FindOverlaps();
    void Deliver(Collider2D& first, Collider2D& second, uint64_t firstSerial,
                 uint64_t secondSerial);

    std::vector<Collider2D*> colliders_;
    std::vector<PairKey> overlaps_;  // sorted
    uint64_t nextSerial_ = 1;
    // Scratch of a step, kept to avoid allocating every frame.
    std::vector<uint32_t> byLeftEdge_;
    std::vector<std::pair<uint32_t, uint32_t>> pairs_;
    std::vector<PairKey> current_;
};

}  // namespace engine
