#include "tests/support/ScreenLayout.h"

#include <algorithm>
#include <sstream>

#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace testsupport {
namespace {

// Rounded layouts may meet or stick out by a fraction of a pixel.
constexpr float kSlack = 1.0f;

struct Placed {
    std::string name;
    engine::Rect rect;
};

bool Stretches(const engine::RectTransform& rect) {
    return rect.AnchorMin().x != rect.AnchorMax().x || rect.AnchorMin().y != rect.AnchorMax().y;
}

// A rectangle that stretches with its parent is a layer or a band behind the
// interface (black bars, a dimmed backdrop): what it holds are the elements.
void CollectElements(const engine::GameObject& object, engine::Vector2 screen,
                     std::vector<Placed>& out) {
    for (const engine::GameObject* child : object.Children()) {
        const auto* rect = child->GetComponent<engine::RectTransform>();
        if (!child->ActiveInHierarchy() || rect == nullptr) {
            continue;
        }
        if (Stretches(*rect)) {
            CollectElements(*child, screen, out);
        } else {
            out.push_back({object.Name() + "/" + child->Name(), rect->ScreenRect(screen)});
        }
    }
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
            if (a.x < -kSlack || a.y < -kSlack || a.XMax() > screen.x + kSlack ||
                a.YMax() > screen.y + kSlack) {
                faults.push_back(Describe(elements[i]) + " leaves the screen");
            }
            for (size_t j = i + 1; check == LayoutCheck::OnScreenAndApart && j < elements.size();
                 ++j) {
                const engine::Rect& b = elements[j].rect;
                const float across = std::min(a.XMax(), b.XMax()) - std::max(a.x, b.x);
                const float up = std::min(a.YMax(), b.YMax()) - std::max(a.y, b.y);
                if (across > kSlack && up > kSlack) {
                    faults.push_back(Describe(elements[i]) + " covers " + Describe(elements[j]));
                }
            }
        }
    }
    return faults;
}

}  // namespace testsupport
