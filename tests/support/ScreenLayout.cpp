/*
 * Turns a scene's interface into lists of boxes for one screen size and reports layout faults as
 * readable sentences. Both checks take the scene's canvases one at a time, walk the object tree
 * below each, and then compare the collected boxes pair by pair. ScreenLayoutFaults stops at the
 * first fixed-size element on each branch, while ControlOverlapFaults goes on to controls and
 * texts at any depth and cuts their boxes to the masks above them. The collected entries live only
 * for one canvas within one call.
 */
#include "tests/support/ScreenLayout.h"

#include <algorithm>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace testsupport {
namespace {

// Rounded layouts may meet or stick out by a fraction of a pixel.
constexpr float kSlack = 1.0f;

struct Placed {
    std::string name;
    engine::Rect rect;
};

// Anchors that differ on one axis are enough: a band anchored from (0, 1) to (1, 1) stretches
// across only, and still counts as a layer.
bool Stretches(const engine::RectTransform& rect) {
    return rect.AnchorMin().x != rect.AnchorMax().x || rect.AnchorMin().y != rect.AnchorMax().y;
}

// A rectangle that stretches with its parent is a layer or a band behind the
// interface (black bars, a dimmed backdrop): what it holds are the elements.
void CollectElements(const engine::GameObject& object, engine::Vector2 screen,
                     std::vector<Placed>& out) {
    for (const engine::GameObject* child : object.Children()) {
        const auto* rect = child->GetComponent<engine::RectTransform>();
        // Skipping a child here skips its whole branch, so elements below an object without a
        // RectTransform are not collected either.
        if (!child->ActiveInHierarchy() || rect == nullptr) {
            continue;
        }
        if (Stretches(*rect)) {
            CollectElements(*child, screen, out);
        } else {
            // The walk does not go below a fixed-size element, so a button's label is never
            // compared with its own button.
            out.push_back({object.Name() + "/" + child->Name(), rect->ScreenRect(screen)});
        }
    }
}

// On each axis the overlap is the nearer far edge minus the farther near edge, and it is negative
// when the boxes are apart. Boxes spanning 0 to 100 and 99.5 to 200 share 0.5 pixels, which is
// within the slack. Both axes must exceed the slack, so boxes that merely share a column do not
// cover each other.
bool Cover(const engine::Rect& a, const engine::Rect& b) {
    const float across = std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x);
    const float up = std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y);
    return across > kSlack && up > kSlack;
}

// The object pointer is borrowed from the scene and serves the ancestry test; the box is what
// remains after clipping.
struct Shown {
    std::string path;
    const engine::GameObject* object;
    engine::Rect rect;
};

bool Live(const engine::Component* component) {
    return component != nullptr && component->IsActiveAndEnabled();
}

// Boxes that do not meet would give a negative size, so it is held at zero. A box from 120 to 170
// against a clip from 0 to 100 gives 100 - 120 = -20, hence width 0, and an empty box can never
// pass the test in Cover.
engine::Rect Clipped(const engine::Rect& rect, const engine::Rect& clip) {
    const float x = std::max(rect.x, clip.x);
    const float y = std::max(rect.y, clip.y);
    return {x, y, std::max(0.0f, std::min(rect.XMax(), clip.XMax()) - x),
            std::max(0.0f, std::min(rect.YMax(), clip.YMax()) - y)};
}

// What a scroll view's mask hides is not shown: only the part of a box inside
// every mask above it counts.
void CollectControlsAndTexts(const engine::GameObject& object, const std::string& path,
                             engine::Vector2 screen, const engine::Rect& clip,
                             std::vector<Shown>& out) {
    for (const engine::GameObject* child : object.Children()) {
        const auto* rect = child->GetComponent<engine::RectTransform>();
        if (!child->ActiveInHierarchy() || rect == nullptr) {
            continue;
        }
        const std::string childPath = path + "/" + child->Name();
        const engine::Rect box = Clipped(rect->ScreenRect(screen), clip);
        if (Live(child->GetComponent<engine::Selectable>()) ||
            Live(child->GetComponent<engine::Text>())) {
            // Listing a control does not end the walk: its label gets an entry of its own, and the
            // pair is dropped later by Within.
            out.push_back({childPath, child, box});
        }
        const bool masks = Live(child->GetComponent<engine::RectMask>());
        // A mask hands down its already clipped box, so nested masks narrow each other. Without a
        // mask the old clip passes on unchanged, because a child may stick out of its parent and
        // still be seen.
        CollectControlsAndTexts(*child, childPath, screen, masks ? box : clip, out);
    }
}

// The climb starts at the parent, so an object is not within itself.
bool Within(const engine::GameObject* inner, const engine::GameObject* outer) {
    for (const engine::GameObject* at = inner->Parent(); at != nullptr; at = at->Parent()) {
        if (at == outer) {
            return true;
        }
    }
    return false;
}

// The length test has to come first: the unsigned subtraction would wrap for a shorter text, and
// compare would throw on that position.
bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Paths are matched by plain text from the end, so "Panel/Close" fits "Canvas/Panel/Close" and
// also "Canvas/SidePanel/Close". A longer ending makes the exception narrower.
bool Allowed(const Shown& a, const Shown& b, const std::vector<DeliberateOverlap>& allowed) {
    return std::any_of(allowed.begin(), allowed.end(), [&](const DeliberateOverlap& overlap) {
        return (EndsWith(a.path, overlap.first) && EndsWith(b.path, overlap.second)) ||
               (EndsWith(a.path, overlap.second) && EndsWith(b.path, overlap.first));
    });
}

std::string Describe(const Shown& shown) {
    std::ostringstream text;
    text << shown.path << " at " << shown.rect.x << "," << shown.rect.y << " size "
         << shown.rect.width << "x" << shown.rect.height;
    return text.str();
}

std::string Describe(const Placed& placed) {
    std::ostringstream text;
    text << placed.name << " at " << placed.rect.x << "," << placed.rect.y << " size "
         << placed.rect.width << "x" << placed.rect.height;
    return text.str();
}

}  // namespace

const std::vector<ScreenSize>& ShapesOfWindow() {
    static const std::vector<ScreenSize> shapes = {{1280, 720}, {800, 600},   {720, 1280},
                                                   {640, 360},  {3840, 2160}, {2560, 720}};
    return shapes;
}

std::vector<std::string> ScreenLayoutFaults(engine::Scene& scene, engine::Vector2 screen,
                                            LayoutCheck check) {
    std::vector<std::string> faults;
    for (const engine::Canvas* canvas : engine::Canvas::SceneCanvases(scene)) {
        std::vector<Placed> elements;
        CollectElements(canvas->GetGameObject(), screen, elements);
        for (size_t i = 0; i < elements.size(); ++i) {
            const engine::Rect& a = elements[i].rect;
            // The slack applies at each edge: on a screen 1280 wide, a right edge at 1280.8 passes
            // and one at 1281.5 is a fault.
            if (a.x < -kSlack || a.y < -kSlack || a.XMax() > screen.x + kSlack ||
                a.YMax() > screen.y + kSlack) {
                faults.push_back(Describe(elements[i]) + " leaves the screen");
            }
            // The requested check is part of the loop condition, so OnScreen compares no pairs.
            // Starting at i + 1 reports each pair once.
            for (size_t j = i + 1; check == LayoutCheck::OnScreenAndApart && j < elements.size();
                 ++j) {
                if (Cover(a, elements[j].rect)) {
                    faults.push_back(Describe(elements[i]) + " covers " + Describe(elements[j]));
                }
            }
        }
    }
    return faults;
}

std::vector<std::string> ControlOverlapFaults(engine::Scene& scene, engine::Vector2 screen,
                                              const std::vector<DeliberateOverlap>& allowed) {
    std::vector<std::string> faults;
    for (const engine::Canvas* canvas : engine::Canvas::SceneCanvases(scene)) {
        std::vector<Shown> shown;
        const engine::GameObject& root = canvas->GetGameObject();
        // The whole screen is the outermost clip, so two controls that overlap only beyond its
        // edge are not reported here. Paths start with the canvas's name, which a
        // DeliberateOverlap may include.
        CollectControlsAndTexts(root, root.Name(), screen, {0.0f, 0.0f, screen.x, screen.y}, shown);
        for (size_t i = 0; i < shown.size(); ++i) {
            for (size_t j = i + 1; j < shown.size(); ++j) {
                const Shown& a = shown[i];
                const Shown& b = shown[j];
                if (Cover(a.rect, b.rect) && !Within(a.object, b.object) &&
                    !Within(b.object, a.object) && !Allowed(a, b, allowed)) {
                    faults.push_back(Describe(a) + " covers " + Describe(b));
                }
            }
        }
    }
    return faults;
}

}  // namespace testsupport
