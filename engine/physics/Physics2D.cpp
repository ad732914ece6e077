/*
 * Finds trigger overlaps among a scene's colliders and answers point and line probes. A step
 * rebuilds the shapes, sweeps for overlapping pairs, compares them with the pairs of the step
 * before, and calls handlers only when all of that is done. Pairs are remembered by activation
 * serial rather than by pointer, so a collider switched off and on again counts as new. Register
 * hands out rising serials and appends to colliders_; delivery order and probe order both rest on
 * that order.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

namespace engine {
namespace {

// The layer is used as a bit number and must lie in 0..31, since a wider shift is undefined.
bool InMask(const Collider2D& collider, uint32_t mask) {
    return (mask & (1u << static_cast<uint32_t>(collider.Layer()))) != 0;
}

// Every component of the collider's object hears of the other collider. Indexed:
// a handler may add components to its own object.
void SendToObject(Collider2D& own, Collider2D& other) {
    GameObject& object = own.GetGameObject();
    for (size_t i = 0; i < object.Components().size(); ++i) {
        object.Components()[i]->SendTriggerEnter2D(other);
    }
}

}  // namespace

// The smaller serial goes first, so both argument orders give one key: serials 7 and 3 make {3,
// 7}.
Physics2D::PairKey Physics2D::KeyOf(const Collider2D& a, const Collider2D& b) {
    return std::minmax(a.activationSerial_, b.activationSerial_);
}

// Symmetrical in a and b, so the sweep may pass a pair either way round. One trigger of the two is
// enough, but both masks must accept the other's layer.
bool Physics2D::MayMeet(const Collider2D& a, const Collider2D& b) {
    if (!a.IsTrigger() && !b.IsTrigger()) {
        return false;
    }
    if (!a.MeetsLayer(b.Layer()) || !b.MeetsLayer(a.Layer())) {
        return false;
    }
    const GameObject& objectA = a.GetGameObject();
    const GameObject& objectB = b.GetGameObject();
    return &objectA != &objectB && !objectA.IsDescendantOf(objectB) &&
           !objectB.IsDescendantOf(objectA);
}

void Physics2D::OnPhysics() {
    // A skipped step leaves overlaps_ as it was, so a pair that stays together through a pause is
    // not reported again.
    if (GetScene().GetTime().TimeScale() > 0.0f) {
        Step();
    }
}

void Physics2D::Step() {
    struct Entry {
        Collider2D* first;
        Collider2D* second;
        uint64_t firstSerial;
        uint64_t secondSerial;
    };
    FindOverlaps();
    // Local, unlike the scratch members: handlers run while this list is walked, and one that
    // calls Step() refills pairs_ and current_.
    std::vector<Entry> entries;
    current_.clear();
    for (const auto& [i, j] : pairs_) {
        Collider2D& a = *colliders_[i];
        Collider2D& b = *colliders_[j];
        const PairKey key = KeyOf(a, b);
        current_.push_back(key);
        if (!WasOverlapping(key)) {
            entries.push_back({&a, &b, a.activationSerial_, b.activationSerial_});
        }
    }
    // WasOverlapping searches by bisection and needs this order.
    std::sort(current_.begin(), current_.end());
    // Swapped before the first handler runs, so AreOverlapping already answers for this step and
    // an Unregister from a handler erases from the new list.
    overlaps_.swap(current_);
    // Handlers may register and unregister colliders, which shifts the indices held in pairs_; by
    // now nothing reads those any more.
    for (const Entry& entry : entries) {
        Deliver(*entry.first, *entry.second, entry.firstSerial, entry.secondSerial);
    }
}

// Fills pairs_ with the overlapping pairs as (earlier, later) indices into
// colliders_, in activation order. The sweep runs along the axis on which the
// shapes spread further: a level's colliders lined up in one screen column (or
// row) would otherwise all be compared with each other, every frame.
void Physics2D::FindOverlaps() {
    const auto count = static_cast<uint32_t>(colliders_.size());
    byLeftEdge_.resize(count);
    Vector2 lowest{0.0f, 0.0f};
    Vector2 highest{0.0f, 0.0f};
    for (uint32_t i = 0; i < count; ++i) {
        const WorldShape2D& shape = colliders_[i]->WorldShape();  // refreshed once this step
        // The first shape seeds the bounds. Starting from the zero vectors would pull the world
        // origin into the spread and could pick the wrong axis.
        lowest = i == 0 ? shape.min
                        : Vector2{std::min(lowest.x, shape.min.x), std::min(lowest.y, shape.min.y)};
        highest = i == 0
                      ? shape.max
                      : Vector2{std::max(highest.x, shape.max.x), std::max(highest.y, shape.max.y)};
        byLeftEdge_[i] = i;
    }
    // A level 3 wide and 40 high is swept along y, where fewer intervals coincide.
    const bool alongX = highest.x - lowest.x >= highest.y - lowest.y;
    const auto low = [alongX](const WorldShape2D& shape) {
        return alongX ? shape.min.x : shape.min.y;
    };
    const auto high = [alongX](const WorldShape2D& shape) {
        return alongX ? shape.max.x : shape.max.y;
    };
    const auto apartAcross = [alongX](const WorldShape2D& a, const WorldShape2D& b) {
        return alongX ? (b.min.y >= a.max.y || a.min.y >= b.max.y)
                      : (b.min.x >= a.max.x || a.min.x >= b.max.x);
    };
    // Sorts indices, not colliders, because colliders_ must stay in activation order. Reads shape_
    // directly, relying on the refresh in the loop above.
    std::sort(byLeftEdge_.begin(), byLeftEdge_.end(), [&](uint32_t a, uint32_t b) {
        return low(colliders_[a]->shape_) < low(colliders_[b]->shape_);
    });
    pairs_.clear();
    for (uint32_t a = 0; a < count; ++a) {
        const uint32_t i = byLeftEdge_[a];
        const WorldShape2D& left = colliders_[i]->shape_;
        for (uint32_t b = a + 1; b < count; ++b) {
            const uint32_t j = byLeftEdge_[b];
            const WorldShape2D& right = colliders_[j]->shape_;
            if (low(right) >= high(left)) {
                break;  // sorted: nothing further along can meet this one
            }
            // Cheapest test first: the boxes on the other axis, then the layer and hierarchy
            // rules, then exact geometry.
            if (apartAcross(left, right) || !MayMeet(*colliders_[i], *colliders_[j]) ||
                !left.Overlaps(right)) {
                continue;
            }
            // The sweep meets pairs by position; this restores activation order, so index 5 met
            // before 2 is stored as (2, 5).
            pairs_.emplace_back(std::min(i, j), std::max(i, j));
        }
    }
    std::sort(pairs_.begin(), pairs_.end());
}

bool Physics2D::WasOverlapping(const PairKey& key) const {
    return std::binary_search(overlaps_.begin(), overlaps_.end(), key);
}

void Physics2D::Deliver(Collider2D& first, Collider2D& second, uint64_t firstSerial,
                        uint64_t secondSerial) {
    // A handler may have switched either collider off (or off and on again) meanwhile.
    const auto stillThere = [&] {
        // The serials catch a collider that was disabled and enabled again: it is registered, but
        // with a new serial, and its entry belongs to a later step.
        return first.registered_ && second.registered_ && first.activationSerial_ == firstSerial &&
               second.activationSerial_ == secondSerial;
    };
    if (!stillThere()) {
        return;
    }
    SendToObject(first, second);
    if (stillThere()) {
        SendToObject(second, first);
    }
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) const {
    for (Collider2D* collider : colliders_) {
        if (InMask(*collider, layerMask) && collider->OverlapPoint(point)) {
            return collider;
        }
    }
    return nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) const {
    std::vector<Collider2D*> found;
    for (Collider2D* collider : colliders_) {
        if (InMask(*collider, layerMask) && collider->OverlapPoint(point)) {
            found.push_back(collider);
        }
    }
    return found;
}

RaycastHit2D Physics2D::Linecast(Vector2 from, Vector2 to, uint32_t layerMask) const {
    if (from == to) {
        Collider2D* collider = OverlapPoint(from, layerMask);
        return {collider, from, 0.0f};
    }
    RaycastHit2D best;
    for (Collider2D* collider : colliders_) {
        if (!InMask(*collider, layerMask)) {
            continue;
        }
        const float fraction = collider->WorldShape().SegmentEntry(from, to);
        // A negative fraction is a miss. The strict comparison leaves a tie with the collider
        // activated earlier. From (0, 0) to (10, 0), a fraction of 0.3 gives the point (3, 0).
        if (fraction >= 0.0f && (!best || fraction < best.fraction)) {
            best = {collider, from + (to - from) * fraction, fraction};
        }
    }
    return best;
}

bool Physics2D::AreOverlapping(const Collider2D& a, const Collider2D& b) const {
    return a.registered_ && b.registered_ && WasOverlapping(KeyOf(a, b));
}

void Physics2D::Register(Collider2D& collider) {
    if (collider.registered_) {
        return;
    }
    collider.registered_ = true;
    // A fresh serial for every activation, so no key from an earlier one can match.
    collider.activationSerial_ = nextSerial_++;
    colliders_.push_back(&collider);
}

void Physics2D::Unregister(Collider2D& collider) {
    if (!collider.registered_) {
        return;
    }
    collider.registered_ = false;
    // Keeps the remaining colliders in activation order; a swap with the last element would break
    // it.
    std::erase(colliders_, &collider);
    const uint64_t serial = collider.activationSerial_;
    // Removing serial 4 drops {2, 4} and {4, 9} but keeps {2, 9}, and the list stays sorted.
    std::erase_if(overlaps_, [serial](const PairKey& key) {
        return key.first == serial || key.second == serial;
    });
}

}  // namespace engine
