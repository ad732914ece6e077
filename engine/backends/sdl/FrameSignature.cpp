#include "engine/backends/sdl/FrameSignature.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/backends/sdl/PixelRects.h"
#include "engine/backends/sdl/ScreenMapping.h"
#include "engine/backends/sdl/UiPainter.h"
#include "engine/backends/sdl/WorldPainter.h"
#include "engine/camera/Camera.h"
#include "engine/core/Scene.h"
#include "engine/grid/Tilemap.h"
#include "engine/grid/TilemapRenderer.h"
#include "engine/render/RenderList.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawList.h"

namespace engine::sdl {

namespace {

// Past this many separate areas one rectangle around them all is cheaper to
// paint than the passes over the scene.
constexpr size_t kMostAreas = 4;
// Changes over more than this share of the output: paint it all.
constexpr int64_t kMostChangedPercent = 60;
// A pan's areas are painted as passes of their own over the scene, but each
// pass costs little beside what moving the picture saves: more may stay apart.
constexpr size_t kMostScrolledAreas = 12;
// What a pass over the scene costs beside its pixels, as a share of the
// output's pixels painted (1/64: 14,400 pixels at 1280x720).
constexpr int64_t kPassShare = 64;
// Past this share of the output still to be painted, moving the rest first
// saves too little.
constexpr int64_t kMostScrolledPercent = 50;
// Interface pieces are told apart from sprites (both are numbered by their objects).
constexpr uint64_t kInterfaceTag = uint64_t{1} << 63;

int64_t Area(const SDL_Rect& rect) {
    return int64_t{rect.w} * rect.h;
}

// Whether a piece now painted after those kept so far was painted before
// one of them: who covers whom changed where it lies, so it is painted
// again in both its places (a pair that swapped always has one such piece,
// the one the other now comes before). `lastKept` is the latest of the
// others in the earlier frame's order.
bool MovedAhead(size_t index, size_t& lastKept, bool& anyKept) {
    if (anyKept && index < lastKept) {
        return true;
    }
    lastKept = index;
    anyKept = true;
    return false;
}

SDL_Rect Shifted(const PixelRect& rect, int dx, int dy) {
    return {rect.x + dx, rect.y + dy, rect.w, rect.h};
}

// The parts of `areas` inside `bounds`.
std::vector<SDL_Rect> Inside(const std::vector<SDL_Rect>& areas, const SDL_Rect& bounds) {
    std::vector<SDL_Rect> inside;
    for (const SDL_Rect& area : areas) {
        SDL_Rect part;
        if (SDL_IntersectRect(&area, &bounds, &part)) {
            inside.push_back(part);
        }
    }
    return inside;
}

int64_t TotalArea(const std::vector<SDL_Rect>& areas) {
    int64_t total = 0;
    for (const SDL_Rect& area : areas) {
        total += Area(area);
    }
    return total;
}

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    SDL_UnionRect(&a, &b, &both);
    return both;
}

// What painting the rectangle around both costs more than painting each
// (pixels): what neither covers, less what both do (painted twice apart).
int64_t Wasted(const SDL_Rect& a, const SDL_Rect& b) {
    return Area(Union(a, b)) - Area(a) - Area(b);
}

// Joins areas that overlap or whose joint rectangle wastes little, and all
// when too many are left. Unless `joinNear`, only those it costs less to
// paint joined (rectangles joined merely because they overlap soon take in
// everything), then, while too many are left, the two whose joint rectangle
// wastes least.
std::vector<SDL_Rect> Merged(std::vector<SDL_Rect> areas, size_t mostAreas = kMostAreas,
                             bool joinNear = true, int64_t passPixels = 0) {
    for (bool joined = true; joined;) {
        joined = false;
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size();) {
                const SDL_Rect both = Union(areas[i], areas[j]);
                const bool join = joinNear
                                      ? SDL_HasIntersection(&areas[i], &areas[j]) ||
                                            Area(both) <= (Area(areas[i]) + Area(areas[j])) * 3 / 2
                                      : Wasted(areas[i], areas[j]) <= passPixels;
                if (join) {
                    areas[i] = both;
                    areas[j] = areas.back();
                    areas.pop_back();
                    joined = true;
                } else {
                    ++j;
                }
            }
        }
    }
    if (joinNear && areas.size() > mostAreas) {
        SDL_Rect all = areas.front();
        for (const SDL_Rect& area : areas) {
            all = Union(all, area);
        }
        areas = {all};
    }
    while (areas.size() > mostAreas) {
        size_t bestI = 0;
        size_t bestJ = 1;
        int64_t leastAdded = -1;
        for (size_t i = 0; i < areas.size(); ++i) {
            for (size_t j = i + 1; j < areas.size(); ++j) {
                const int64_t added = Wasted(areas[i], areas[j]);
                if (leastAdded < 0 || added < leastAdded) {
                    leastAdded = added;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        areas[bestI] = Union(areas[bestI], areas[bestJ]);
        areas[bestJ] = areas.back();
        areas.pop_back();
    }
    return areas;
}

}  // namespace

void FrameSignature::Mix::Add(uint64_t value) {
    // One step of a 64-bit mixer per word (splitmix's finaliser).
    uint64_t z = value_ ^ (value + 0x9e3779b97f4a7c15ull + (value_ << 6) + (value_ >> 2));
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    value_ = z ^ (z >> 31);
}

void FrameSignature::Mix::Add(float value) {
    // memcpy rather than std::bit_cast: the browser build's standard library lacks it.
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    Add(static_cast<uint64_t>(bits));
}

void FrameSignature::Mix::Add(std::string_view text) {
    Add(static_cast<uint64_t>(std::hash<std::string_view>{}(text)));
}

void FrameSignature::Mix::Add(Vector3 value) {
    Add(value.x);
    Add(value.y);
    Add(value.z);
}

void FrameSignature::Mix::Add(Color value) {
    Add(value.r);
    Add(value.g);
    Add(value.b);
    Add(value.a);
}

void FrameSignature::Mix::Add(const Rect& value) {
    Add(value.x);
    Add(value.y);
    Add(value.width);
    Add(value.height);
}

FrameSignature FrameSignature::Of(Scene& scene, PixelSize output, UiPainter& ui,
                                  const std::vector<Camera*>& cameras,
                                  const std::vector<UiDrawItem>& interface) {
    FrameSignature signature;
    signature.output_ = output;
    signature.whole_.Add(static_cast<int64_t>(output.width));
    signature.whole_.Add(static_cast<int64_t>(output.height));
    signature.AddCameras(scene, output, cameras);
    signature.firstInterfacePiece_ = signature.pieces_.size();
    signature.AddInterfaces(interface, output, ui);
    return signature;
}

namespace {

template <class Piece>
bool SamePieces(std::span<const Piece> a, std::span<const Piece> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Piece& x, const Piece& y) {
        return x.id == y.id && x.look == y.look && x.covers == y.covers;
    });
}

}  // namespace

bool FrameSignature::operator==(const FrameSignature& other) const {
    return whole_.Value() == other.whole_.Value() && origins_ == other.origins_ &&
           SamePieces<Piece>(pieces_, other.pieces_);
}

bool FrameSignature::SameInterface(const FrameSignature& other) const {
    const std::span<const Piece> mine(pieces_);
    const std::span<const Piece> theirs(other.pieces_);
    return output_ == other.output_ &&
           SamePieces<Piece>(mine.subspan(firstInterfacePiece_),
                             theirs.subspan(other.firstInterfacePiece_));
}

void FrameSignature::AddCameras(Scene& scene, PixelSize output,
                                const std::vector<Camera*>& cameras) {
    const Vector2 screen{static_cast<float>(output.width), static_cast<float>(output.height)};
    const RenderList& list = scene.System<RenderList>();
    const ScreenMapping mapping(output.height);
    std::vector<DrawItem> items;
    size_t cameraIndex = 0;
    for (const Camera* camera : cameras) {
        const Rect world = camera->WorldRect(screen);
        const WorldPainter::Projection projection = WorldPainter::ProjectionOf(*camera, screen);
        // Where it looks is kept apart: a pan may move the picture along.
        whole_.Add(camera->InstanceId());
        whole_.Add(projection.pixelsPerUnit);
        whole_.Add(camera->PixelRect(screen));
        whole_.Add(camera->BackgroundColor());
        origins_.push_back(projection.origin);
        viewports_.push_back(FromSdl(mapping.ToSdl(camera->PixelRect(screen))));
        for (const TilemapRenderer* layer : list.TilemapRenderers()) {
            const Tilemap* tilemap = layer->GetTilemap();
            whole_.Add(layer->InstanceId());
            whole_.Add(layer->IsActiveAndEnabled());
            whole_.Add(tilemap != nullptr ? tilemap->Version() : uint64_t{0});
            whole_.Add(layer->GetTransform().Position());
            whole_.Add(layer->GetColor());
        }
        list.Collect(items, RenderList::View{world.Min(), world.Max()});
        for (const DrawItem& item : items) {
            if (item.tilemapRenderer != nullptr) {
                continue;
            }
            if (const std::optional<PixelRect> covers = WorldPainter::Footprint(item, projection)) {
                AddSprite(item, cameraIndex, *covers);
            }
        }
        ++cameraIndex;
    }
}

void FrameSignature::AddSprite(const DrawItem& item, size_t cameraIndex, const PixelRect& covers) {
    Mix id;
    id.Add(static_cast<uint64_t>(cameraIndex));
    Mix look;
    look.Add(item.sprite);
    look.Add(std::string_view(item.sprite->image));
    look.Add(item.position);
    look.Add(item.color);
    look.Add(item.flipX);
    look.Add(item.flipY);
    if (item.spriteRenderer != nullptr) {
        const Transform& transform = item.spriteRenderer->GetTransform();
        id.Add(item.spriteRenderer->InstanceId());
        look.Add(transform.LossyScale());
        look.Add(transform.Rotation());
    } else {
        id.Add(item.sprite);
        id.Add(item.position);
    }
    pieces_.push_back({id.Value() & ~kInterfaceTag, look.Value(), covers});
}

void FrameSignature::AddInterfaces(const std::vector<UiDrawItem>& interface, PixelSize output,
                                   UiPainter& ui) {
    const Vector2 screen{static_cast<float>(output.width), static_cast<float>(output.height)};
    for (const UiDrawItem& item : interface) {
        if (item.graphic == nullptr) {
            continue;
        }
        const std::optional<PixelRect> covers = ui.Footprint(item, screen);
        if (!covers) {
            continue;
        }
        Mix look;
        look.Add(item.graphic->Version());
        look.Add(item.screenRect);
        look.Add(item.color);
        look.Add(item.clip.has_value());
        if (item.clip) {
            look.Add(*item.clip);
        }
        pieces_.push_back({static_cast<uint64_t>(item.graphic->InstanceId()) | kInterfaceTag,
                           look.Value(), *covers});
    }
}

std::optional<std::vector<PixelRect>> FrameSignature::ChangedAreas(const FrameSignature& before,
                                                                   const FrameSignature& now) {
    if (before.whole_.Value() != now.whole_.Value() || !(before.output_ == now.output_) ||
        before.origins_ != now.origins_) {
        return std::nullopt;
    }
    std::vector<SDL_Rect> areas;
    if (!AddChangedPieces(before, now, 0, 0, areas)) {
        return std::nullopt;
    }
    const SDL_Rect screen{0, 0, now.output_.width, now.output_.height};
    std::vector<SDL_Rect> onScreen;
    for (const SDL_Rect& area : areas) {
        SDL_Rect inside;
        if (SDL_IntersectRect(&area, &screen, &inside)) {
            onScreen.push_back(inside);
        }
    }
    std::vector<SDL_Rect> merged = Merged(std::move(onScreen));
    int64_t changed = 0;
    for (const SDL_Rect& area : merged) {
        changed += Area(area);
    }
    if (changed * 100 > Area(screen) * kMostChangedPercent) {
        return std::nullopt;
    }
    std::vector<PixelRect> result;
    for (const SDL_Rect& area : merged) {
        result.push_back(FromSdl(area));
    }
    return result;
}

// A sprite that stands still in the world is carried along with a pan;
// anything else (the interface stays where it is) is painted again where the
// pan took its old pixels and where it is now.
bool FrameSignature::AddChangedPieces(const FrameSignature& before, const FrameSignature& now,
                                      int dx, int dy, std::vector<SDL_Rect>& areas) {
    std::unordered_map<uint64_t, size_t> earlier;
    if (!IndexPieces(before, earlier)) {
        return false;
    }
    std::vector<bool> kept(before.pieces_.size(), false);
    size_t lastKept = 0;
    bool anyKept = false;
    for (const Piece& piece : now.pieces_) {
        const auto found = earlier.find(piece.id);
        if (found == earlier.end()) {
            areas.push_back(ToSdl(piece.covers));
            continue;
        }
        const size_t index = found->second;
        if (kept[index]) {
            return false;
        }
        kept[index] = true;
        const bool reordered = MovedAhead(index, lastKept, anyKept);
        const Piece& old = before.pieces_[index];
        const SDL_Rect carried = Shifted(old.covers, dx, dy);
        if (reordered || old.look != piece.look || !(FromSdl(carried) == piece.covers)) {
            areas.push_back(carried);
            areas.push_back(ToSdl(piece.covers));
        }
    }
    for (size_t i = 0; i < before.pieces_.size(); ++i) {
        if (!kept[i]) {
            areas.push_back(Shifted(before.pieces_[i].covers, dx, dy));
        }
    }
    return true;
}

bool FrameSignature::IndexPieces(const FrameSignature& signature,
                                 std::unordered_map<uint64_t, size_t>& index) {
    index.reserve(signature.pieces_.size());
    for (size_t i = 0; i < signature.pieces_.size(); ++i) {
        // A second piece with the same number (never expected) paints it all.
        if (!index.emplace(signature.pieces_[i].id, i).second) {
            return false;
        }
    }
    return true;
}

std::optional<FrameSignature::Scrolled> FrameSignature::ScrolledAreas(const FrameSignature& before,
                                                                      const FrameSignature& now) {
    if (before.whole_.Value() != now.whole_.Value() || !(before.output_ == now.output_) ||
        now.origins_.size() != 1 || before.origins_.size() != 1 ||
        before.viewports_ != now.viewports_ || before.origins_ == now.origins_) {
        return std::nullopt;
    }
    Scrolled scrolled;
    scrolled.dx = static_cast<int>(std::lround(now.origins_[0].x - before.origins_[0].x));
    scrolled.dy = static_cast<int>(std::lround(before.origins_[0].y - now.origins_[0].y));
    const int dx = scrolled.dx;
    const int dy = scrolled.dy;
    const SDL_Rect screen{0, 0, now.output_.width, now.output_.height};
    const SDL_Rect fullViewport = ToSdl(now.viewports_[0]);
    SDL_Rect viewport;
    if (!SDL_IntersectRect(&fullViewport, &screen, &viewport) || std::abs(dx) >= viewport.w ||
        std::abs(dy) >= viewport.h) {
        return std::nullopt;
    }
    scrolled.viewport = FromSdl(viewport);
    // The strips the pan brings into the viewport: whole columns, then the
    // rows between them.
    std::vector<SDL_Rect> areas;
    const int keptLeft = viewport.x + std::max(dx, 0);
    const int keptRight = viewport.x + viewport.w + std::min(dx, 0);
    const int keptTop = viewport.y + std::max(dy, 0);
    const int keptBottom = viewport.y + viewport.h + std::min(dy, 0);
    areas.push_back({viewport.x, viewport.y, keptLeft - viewport.x, viewport.h});
    areas.push_back({keptRight, viewport.y, viewport.x + viewport.w - keptRight, viewport.h});
    areas.push_back({keptLeft, viewport.y, keptRight - keptLeft, keptTop - viewport.y});
    areas.push_back(
        {keptLeft, keptBottom, keptRight - keptLeft, viewport.y + viewport.h - keptBottom});
    std::erase_if(areas, [](const SDL_Rect& area) { return area.w <= 0 || area.h <= 0; });
    if (!AddChangedPieces(before, now, dx, dy, areas)) {
        return std::nullopt;
    }
    // Near areas stay apart: the big ones (the interface's, carried and in
    // place) would soon take in the whole output.
    const std::vector<SDL_Rect> merged = Merged(Inside(areas, screen), kMostScrolledAreas,
                                                /*joinNear=*/false, Area(screen) / kPassShare);
    if (TotalArea(merged) * 100 > Area(screen) * kMostScrolledPercent) {
        return std::nullopt;
    }
    for (const SDL_Rect& area : merged) {
        scrolled.areas.push_back(FromSdl(area));
    }
    return scrolled;
}

}  // namespace engine::sdl
