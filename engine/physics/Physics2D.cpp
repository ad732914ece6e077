#include "engine/physics/Physics2D.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"

namespace engine {
namespace {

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

size_t Physics2D::PairHash::operator()(const PairKey& pair) const noexcept {
    return std::hash<uint64_t>{}(pair.first * 0x9E3779B97F4A7C15ull ^ pair.second);
}

Physics2D::PairKey Physics2D::KeyOf(const Collider2D& a, const Collider2D& b) {
    return std::minmax(a.activationSerial_, b.activationSerial_);
}

bool Physics2D::MayMeet(const Collider2D& a, const Collider2D& b) {
    if (!a.IsTrigger() && !b.IsTrigger()) {
        return false;
    }
    const GameObject& objectA = a.GetGameObject();
    const GameObject& objectB = b.GetGameObject();
    return &objectA != &objectB && !objectA.IsDescendantOf(objectB) &&
           !objectB.IsDescendantOf(objectA);
}

void Physics2D::OnPhysics() {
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
    const size_t count = colliders_.size();
    for (Collider2D* collider : colliders_) {
        collider->WorldShape();  // refresh the cached shape once for this step
    }
    std::unordered_set<PairKey, PairHash> current;
    std::vector<Entry> entries;
    for (size_t i = 0; i < count; ++i) {
        Collider2D& a = *colliders_[i];
        for (size_t j = i + 1; j < count; ++j) {
            Collider2D& b = *colliders_[j];
            if (!a.shape_.Overlaps(b.shape_) || !MayMeet(a, b)) {
                continue;
            }
            const PairKey key = KeyOf(a, b);
            current.insert(key);
            if (!overlaps_.contains(key)) {
                entries.push_back({&a, &b, a.activationSerial_, b.activationSerial_});
            }
        }
    }
    overlaps_ = std::move(current);
    for (const Entry& entry : entries) {
        Deliver(*entry.first, *entry.second, entry.firstSerial, entry.secondSerial);
    }
}

void Physics2D::Deliver(Collider2D& first, Collider2D& second, uint64_t firstSerial,
                        uint64_t secondSerial) {
    // A handler may have switched either collider off (or off and on again) meanwhile.
    const auto stillThere = [&] {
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
        if (fraction >= 0.0f && (!best || fraction < best.fraction)) {
            best = {collider, from + (to - from) * fraction, fraction};
        }
    }
    return best;
}

bool Physics2D::AreOverlapping(const Collider2D& a, const Collider2D& b) const {
    return a.registered_ && b.registered_ && overlaps_.contains(KeyOf(a, b));
}

void Physics2D::Register(Collider2D& collider) {
    if (collider.registered_) {
        return;
    }
    collider.registered_ = true;
    collider.activationSerial_ = nextSerial_++;
    colliders_.push_back(&collider);
}

void Physics2D::Unregister(Collider2D& collider) {
    if (!collider.registered_) {
        return;
    }
    collider.registered_ = false;
    std::erase(colliders_, &collider);
    const uint64_t serial = collider.activationSerial_;
    std::erase_if(overlaps_, [serial](const PairKey& key) {
        return key.first == serial || key.second == serial;
    });
}

}  // namespace engine
