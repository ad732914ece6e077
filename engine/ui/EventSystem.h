#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Vector2.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class Canvas;
class Graphic;

// The scene's pointer dispatch for its interfaces. The input step reports
// pointer presses, moves and releases in screen pixels (origin lower left);
// each is hit-tested against the raycast targets in reverse drawing order
// (top first), skipping those under canvas groups that do not block raycasts
// and those clipped away by a mask. A press goes to the nearest pointer-down
// or click handler above the hit; a release over the same click handler
// clicks it; moving beyond the drag threshold hands the pointer to the
// nearest drag handler, which cancels the click.
//
// Each frame, in the physics phase, it reads the run's Input: touches by
// finger id, or, while no finger is down, the primary mouse button (pointer
// id kMousePointerId) and mouse hover. Every scene with a Canvas has one.
class EventSystem : public SceneSystem {
public:
    static constexpr float kDragThreshold = 10.0f;  // pixels
    static constexpr int kMousePointerId = -1;

    struct RaycastResult {
        Graphic* graphic = nullptr;
        GameObject* object = nullptr;
    };

    using SceneSystem::SceneSystem;

    // Raycast targets under a screen point, top first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    // The top raycast target's object under the point, or null.
    GameObject* HitTest(Vector2 screenPoint) const;
    // True when a pointer is over any raycast target (input detection uses it
    // to ignore swipes that start on buttons).
    bool IsPointerOverInterface(Vector2 screenPoint) const {
        return HitTest(screenPoint) != nullptr;
    }

    void PointerDown(Vector2 screenPoint, int pointerId = 0);
    void PointerMove(Vector2 screenPoint, int pointerId = 0);
    void PointerUp(Vector2 screenPoint, int pointerId = 0);
    // The system took the pointer away: the press ends without a click.
    void PointerCancel(int pointerId = 0);
    // A press and release at one point.
    void Click(Vector2 screenPoint, int pointerId = 0);
    // Presses and releases at the centre of an object's rectangle, as a player would.
    bool ClickObject(const GameObject& object);
    bool IsPointerDown(int pointerId = 0) const;

    // Screen size used for hit testing (the run's screen unless set).
    Vector2 ScreenSize() const;
    void SetScreenSizeOverride(Vector2 size) { screenOverride_ = size; }

    // Reading the run's Input each frame (on by default).
    bool PollsInput() const { return pollInput_; }
    void SetPollsInput(bool poll) { pollInput_ = poll; }
    void OnPhysics() override;

    // Bumped whenever a canvas group changes, so selectables re-check their
    // state only then instead of walking their parents every frame.
    uint64_t GroupsVersion() const { return groupsVersion_; }
    void MarkGroupsChanged() { ++groupsVersion_; }

    // The scene's canvases in the order they woke (they add themselves).
    const std::vector<Canvas*>& Canvases() const { return canvases_; }
    void AddCanvas(Canvas& canvas) { canvases_.push_back(&canvas); }
    void RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> press;  // object of the down or click handler
        Ref<GameObject> click;  // object of the click handler
        Ref<GameObject> drag;   // object of the drag handler
        Ref<GameObject> hover;
        bool eligibleForClick = false;
        bool down = false;
    };

    void UpdateHover(Pointer& pointer, GameObject* hit);
    void PollTouches();
    void PollMouse();
    void Release(Vector2 screenPoint, int pointerId, bool allowClick);

    std::map<int, Pointer> pointers_;
    Vector2 screenOverride_;
    bool pollInput_ = true;
    uint64_t groupsVersion_ = 1;
    std::vector<Canvas*> canvases_;
    Vector2 lastMouse_;
    bool mouseSeen_ = false;
};

}  // namespace engine
