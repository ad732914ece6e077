#include "engine/backends/sdl/UiPainter.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/backends/sdl/FontLocator.h"
#include "engine/backends/sdl/PixelRects.h"
#include "engine/backends/sdl/ScreenMapping.h"
#include "engine/backends/sdl/TextRenderer.h"
#include "engine/backends/sdl/TextureCache.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/ui/AheadInterface.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"

namespace engine::sdl {

namespace {

// Hidden interfaces are looked for and laid out only every this many calls:
// their pictures, once asked for, stay kept ahead for far longer, and
// looking a whole scene through costs a tenth of a millisecond.
constexpr int64_t kCallsBetweenAheadLooks = 15;

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// A tint as the tinted pictures are told apart by: 0xRRGGBBAA.
uint32_t TintOf(Color color) {
    return (uint32_t{Channel(color.r)} << 24) | (uint32_t{Channel(color.g)} << 16) |
           (uint32_t{Channel(color.b)} << 8) | Channel(color.a);
}

SDL_Color ToSdlColor(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

float CanvasScale(const UiDrawItem& item, Vector2 screenSize) {
    return item.canvas != nullptr ? item.canvas->RootCanvas().ScaleFactor(screenSize) : 1.0f;
}

// The largest rectangle of the picture's shape centred in dest.
SDL_Rect Fitted(const SDL_Rect& dest, float pictureWidth, float pictureHeight) {
    if (pictureWidth <= 0.0f || pictureHeight <= 0.0f || dest.w <= 0 || dest.h <= 0) {
        return dest;
    }
    const float scale = std::min(dest.w / pictureWidth, dest.h / pictureHeight);
    const int width = static_cast<int>(std::lround(pictureWidth * scale));
    const int height = static_cast<int>(std::lround(pictureHeight * scale));
    return {dest.x + (dest.w - width) / 2, dest.y + (dest.h - height) / 2, width, height};
}

TextAlign HorizontalOf(Text::Alignment alignment) {
    switch (static_cast<int>(alignment) % 3) {
        case 1:
            return TextAlign::Center;
        case 2:
            return TextAlign::Right;
        default:
            return TextAlign::Left;
    }
}

// The raster an image of a sprite asks for: its size, and where it goes
// (its place on screen, narrowed to the picture's shape when it keeps it).
struct Wanted {
    SDL_Rect dest{};
    int width = 0;
    int height = 0;
    bool sliced = false;
    float canvasScale = 1.0f;  // a sliced picture's pixels per canvas unit
};

Wanted WantedOf(const Image& image, const Sprite& sprite, const UiDrawItem& item, SDL_Rect dest,
                Vector2 screenSize) {
    Wanted wanted;
    wanted.sliced = image.GetType() == Image::Type::Sliced && sprite.border.IsSliced();
    if (image.PreserveAspect() && image.GetType() != Image::Type::Sliced) {
        dest = Fitted(dest, sprite.width, sprite.height);
    }
    wanted.dest = dest;
    wanted.width = dest.w;
    wanted.height = dest.h;
    if (wanted.sliced) {
        // A sliced picture is rasterised so that one of its pixels is one
        // canvas unit on screen: the corners are then copied unscaled.
        wanted.canvasScale = CanvasScale(item, screenSize);
        wanted.width = static_cast<int>(std::lround(sprite.width * wanted.canvasScale));
        wanted.height = static_cast<int>(std::lround(sprite.height * wanted.canvasScale));
    }
    return wanted;
}

// Where a sliced picture's pieces come from in its raster and go in `dest`.
SliceLayout LayoutOf(const Sprite& sprite, const Raster& raster, const SDL_Rect& dest,
                     float scale) {
    const Sprite::Border& border = sprite.border;
    // Border widths in raster pixels and on screen (one source pixel is one
    // canvas pixel), shrunk together when the rectangle is too small for them.
    const float toRaster = raster.width / std::max(1.0f, sprite.width);
    const std::array<float, 4> source{border.left * toRaster, border.right * toRaster,
                                      border.top * toRaster, border.bottom * toRaster};
    float fit = 1.0f;
    if (border.left + border.right > 0.0f) {
        fit = std::min(fit, dest.w / ((border.left + border.right) * scale));
    }
    if (border.top + border.bottom > 0.0f) {
        fit = std::min(fit, dest.h / ((border.top + border.bottom) * scale));
    }
    const auto screen = [&](float pixels) {
        return static_cast<int>(std::lround(pixels * scale * fit));
    };
    SliceLayout layout;
    layout.sourceX = {0, static_cast<int>(std::lround(source[0])),
                      raster.width - static_cast<int>(std::lround(source[1])), raster.width};
    layout.sourceY = {0, static_cast<int>(std::lround(source[2])),
                      raster.height - static_cast<int>(std::lround(source[3])), raster.height};
    layout.targetX = {0, screen(border.left), dest.w - screen(border.right), dest.w};
    layout.targetY = {0, screen(border.top), dest.h - screen(border.bottom), dest.h};
    return layout;
}

}  // namespace

PaintTally UiPainter::Paint(const Scene& scene, Vector2 screenSize, RasterMode mode) {
    const ScreenMapping mapping(static_cast<int>(screenSize.y));
    painted_ = 0;
    PaintTally tally;
    for (const UiDrawItem& item : UiDrawList::Build(scene, screenSize)) {
        if (item.graphic == nullptr || item.color.a <= 0.0f || OutsideRegion(item, screenSize)) {
            continue;
        }
        if (item.clip) {
            const SDL_Rect clip = mapping.ToSdl(*item.clip);
            if (clip.w <= 0 || clip.h <= 0 || !clip_.Apply(renderer_, &clip)) {
                continue;
            }
        } else {
            clip_.Apply(renderer_, nullptr);
        }
        if (const auto* image = dynamic_cast<const Image*>(item.graphic)) {
            PaintImage(*image, item, mapping, screenSize, mode, tally);
        } else if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
            PaintText(*text, item, mapping, screenSize);
        }
    }
    clip_.Apply(renderer_, nullptr);
    return tally;
}

void UiPainter::PaintImage(const Image& image, const UiDrawItem& item, const ScreenMapping& mapping,
                           Vector2 screenSize, RasterMode mode, PaintTally& tally) {
    SDL_Rect dest = mapping.ToSdl(item.screenRect);
    if (dest.w <= 0 || dest.h <= 0) {
        return;
    }
    const Sprite* sprite = image.GetSprite().get();
    const Raster* raster = nullptr;
    if (sprite != nullptr && !sprite->image.empty()) {
        const Wanted wanted = WantedOf(image, *sprite, item, dest, screenSize);
        dest = wanted.dest;
        if (!wanted.sliced && image.GetType() != Image::Type::Filled &&
            PaintFlat(*sprite, item, dest)) {
            return;
        }
        const RasterLookup lookup =
            textures_.Find(sprite->image, wanted.width, wanted.height, mode);
        // A pixel wider all round: the picture's edges may fall between pixels.
        tally.Add(lookup, {dest.x - 1, dest.y - 1, dest.w + 2, dest.h + 2});
        raster = lookup.raster;
        if (raster == nullptr) {
            return;  // a missing picture draws as nothing, not as a plain box
        }
        Tint(raster->texture, item.color);
        if (wanted.sliced) {
            PaintSliced(image, *raster, dest, wanted.canvasScale, item.color);
            ++painted_;
            return;
        }
    }
    if (image.GetType() == Image::Type::Filled) {
        PaintFilled(image, raster, dest, item.color);
    } else if (raster != nullptr) {
        CopyTinted(*raster, sprite->image, item.color, dest);
    } else {
        const SDL_Color color = ToSdlColor(item.color);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer_, &dest);
    }
    ++painted_;
}

void UiPainter::NoteAhead(const Scene& scene, Vector2 screenSize) {
    if (aheadCalls_++ % kCallsBetweenAheadLooks != 0) {
        return;
    }
    const ScreenMapping mapping(static_cast<int>(screenSize.y));
    for (const AheadInterface* ahead : scene.FindComponents<AheadInterface>(true)) {
        if (!ahead->Enabled()) {
            continue;
        }
        const Image* own = ahead->GetGameObject().GetComponent<Image>();
        const bool hidden = !ahead->GetGameObject().ActiveInHierarchy();
        for (const UiDrawItem& item : UiDrawList::BuildShown(ahead->GetGameObject(), screenSize)) {
            const auto* image = dynamic_cast<const Image*>(item.graphic);
            if (image == nullptr || item.color.a <= 0.0f) {
                continue;
            }
            if (const Sprite* sprite = image->GetSprite().get()) {
                NoteImageAhead(*image, *sprite, item, mapping, screenSize);
                if (hidden) {
                    KeepHiddenImage(*image, *sprite, item, mapping, screenSize);
                }
            }
            if (image != own) {
                continue;
            }
            for (const SpritePtr& other : ahead->alsoShown) {
                if (other != nullptr) {
                    NoteImageAhead(*image, *other, item, mapping, screenSize);
                }
            }
        }
    }
}

// Nothing is drawn: the raster is only noted, and made behind the frames.
void UiPainter::NoteImageAhead(const Image& image, const Sprite& sprite, const UiDrawItem& item,
                               const ScreenMapping& mapping, Vector2 screenSize) {
    const SDL_Rect dest = mapping.ToSdl(item.screenRect);
    if (sprite.image.empty() || dest.w <= 0 || dest.h <= 0) {
        return;
    }
    const Wanted wanted = WantedOf(image, sprite, item, dest, screenSize);
    if (!wanted.sliced && image.GetType() != Image::Type::Filled &&
        textures_.FlatColour(sprite.image)) {
        return;  // painted as a filled rectangle
    }
    textures_.Find(sprite.image, wanted.width, wanted.height, {.deferred = true, .ahead = true});
}

// A hidden interface shown before keeps the pictures it was drawn with (the
// raster, the picture put together from its slices, the tinted copy) as
// they are, so that showing it again makes and unpacks none of them. One
// never shown has none to keep.
void UiPainter::KeepHiddenImage(const Image& image, const Sprite& sprite, const UiDrawItem& item,
                                const ScreenMapping& mapping, Vector2 screenSize) {
    const SDL_Rect dest = mapping.ToSdl(item.screenRect);
    if (sprite.image.empty() || dest.w <= 0 || dest.h <= 0 ||
        image.GetType() == Image::Type::Filled) {
        return;
    }
    const Wanted wanted = WantedOf(image, sprite, item, dest, screenSize);
    const Raster* raster =
        textures_.Find(sprite.image, wanted.width, wanted.height, {.keep = true}).raster;
    if (raster == nullptr) {
        return;
    }
    Raster drawn = *raster;
    if (wanted.sliced) {
        const SliceLayout layout = LayoutOf(sprite, *raster, wanted.dest, wanted.canvasScale);
        SDL_Texture* whole =
            sliced_.Keep(sprite.image, *raster, layout, wanted.dest.w, wanted.dest.h);
        if (whole == nullptr) {
            return;
        }
        drawn = Raster{whole, wanted.dest.w, wanted.dest.h, std::nullopt};
    }
    tinted_.Keep(drawn.texture, sprite.image, drawn.width, drawn.height, TintOf(item.color));
}

// A picture of one colour all over (the dimming behind a menu, as large as
// the window) is a filled rectangle: nothing to rasterise, unpack or keep,
// and the renderer blends a colour faster than a picture.
bool UiPainter::PaintFlat(const Sprite& sprite, const UiDrawItem& item, const SDL_Rect& dest) {
    const std::optional<std::array<uint8_t, 4>> flat = textures_.FlatColour(sprite.image);
    if (!flat) {
        return PaintBands(sprite, item, dest);
    }
    const SDL_Color tint = ToSdlColor(item.color);
    const auto times = [](uint8_t a, uint8_t b) {
        return static_cast<Uint8>((static_cast<int>(a) * b + 127) / 255);
    };
    const Uint8 alpha = times((*flat)[3], tint.a);
    SDL_SetRenderDrawBlendMode(renderer_, alpha == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, times((*flat)[0], tint.r), times((*flat)[1], tint.g),
                           times((*flat)[2], tint.b), alpha);
    SDL_RenderFillRect(renderer_, &dest);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ++painted_;
    return true;
}

// A picture of rows each of one colour, opaque or clear (a cinematic bar
// as large as half the window), drawn untinted: its opaque rows are filled
// rectangles, the very pixels its raster would copy there, and its clear
// ones leave what is under them. Each new height of a bar closing would
// otherwise be a new picture of the frame, made and painted again.
bool UiPainter::PaintBands(const Sprite& sprite, const UiDrawItem& item, const SDL_Rect& dest) {
    const SDL_Color tint = ToSdlColor(item.color);
    if (tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255) {
        return false;
    }
    const std::vector<std::array<uint8_t, 4>>& rows = textures_.BandColours(sprite.image);
    if (rows.empty() || !std::all_of(rows.begin(), rows.end(), [](const auto& rgba) {
            return rgba[3] == 0 || rgba[3] == 255;
        })) {
        return false;
    }
    const auto count = static_cast<int64_t>(rows.size());
    const auto bandAt = [&](int y) {
        return static_cast<size_t>(std::min(count - 1, int64_t{y} * count / dest.h));
    };
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    for (int y = 0; y < dest.h;) {
        const std::array<uint8_t, 4>& rgba = rows[bandAt(y)];
        int end = y + 1;
        while (end < dest.h && rows[bandAt(end)] == rgba) {
            ++end;
        }
        if (rgba[3] == 255) {
            SDL_SetRenderDrawColor(renderer_, rgba[0], rgba[1], rgba[2], 255);
            const SDL_Rect run{dest.x, dest.y + y, dest.w, end - y};
            SDL_RenderFillRect(renderer_, &run);
        }
        y = end;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    ++painted_;
    return true;
}

void UiPainter::PaintSliced(const Image& image, const Raster& raster, const SDL_Rect& dest,
                            float scale, Color color) {
    const Sprite& sprite = *image.GetSprite();
    const SliceLayout layout = LayoutOf(sprite, raster, dest, scale);
    SDL_Texture* whole = sliced_.Find(sprite.image, raster, layout, dest.w, dest.h);
    if (whole == nullptr) {
        PaintSlices(raster, layout, dest);
        return;
    }
    CopyTinted(Raster{whole, dest.w, dest.h, std::nullopt}, sprite.image, color, dest);
}

// Each piece on its own, when no picture of the whole could be made.
void UiPainter::PaintSlices(const Raster& raster, const SliceLayout& layout, const SDL_Rect& dest) {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const SDL_Rect from{layout.sourceX[column], layout.sourceY[row],
                                layout.sourceX[column + 1] - layout.sourceX[column],
                                layout.sourceY[row + 1] - layout.sourceY[row]};
            const SDL_Rect to{dest.x + layout.targetX[column], dest.y + layout.targetY[row],
                              layout.targetX[column + 1] - layout.targetX[column],
                              layout.targetY[row + 1] - layout.targetY[row]};
            if (from.w > 0 && from.h > 0 && to.w > 0 && to.h > 0) {
                SDL_RenderCopy(renderer_, raster.texture, &from, &to);
            }
        }
    }
}

void UiPainter::PaintFilled(const Image& image, const Raster* raster, const SDL_Rect& dest,
                            Color color) {
    const float amount = std::clamp(image.FillAmount(), 0.0f, 1.0f);
    if (amount <= 0.0f) {
        return;
    }
    if (image.GetFillMethod() == Image::FillMethod::Radial360) {
        PaintRadial(image, raster, dest, color);
        return;
    }
    const bool horizontal = image.GetFillMethod() == Image::FillMethod::Horizontal;
    // Origin 0 is the left (horizontal) or bottom (vertical) edge.
    const bool fromStart = image.GetFillOrigin() == 0;
    SDL_Rect to = dest;
    SDL_Rect from{0, 0, raster != nullptr ? raster->width : 0,
                  raster != nullptr ? raster->height : 0};
    if (horizontal) {
        to.w = static_cast<int>(std::lround(dest.w * amount));
        const int cut = static_cast<int>(std::lround(from.w * amount));
        if (!fromStart) {
            to.x = dest.x + dest.w - to.w;
            from.x = from.w - cut;
        }
        from.w = cut;
    } else {
        to.h = static_cast<int>(std::lround(dest.h * amount));
        const int cut = static_cast<int>(std::lround(from.h * amount));
        if (fromStart) {
            to.y = dest.y + dest.h - to.h;
            from.y = from.h - cut;
        }
        from.h = cut;
    }
    if (to.w <= 0 || to.h <= 0) {
        return;
    }
    if (raster != nullptr) {
        if (from.w > 0 && from.h > 0) {
            SDL_RenderCopy(renderer_, raster->texture, &from, &to);
        }
        return;
    }
    const SDL_Color plain = ToSdlColor(color);
    SDL_SetRenderDrawColor(renderer_, plain.r, plain.g, plain.b, plain.a);
    SDL_RenderFillRect(renderer_, &to);
}

void UiPainter::PaintRadial(const Image& image, const Raster* raster, const SDL_Rect& dest,
                            Color color) {
    constexpr float kPi = std::numbers::pi_v<float>;
    // Angles in the usual sense (anticlockwise from the right, y up); the
    // sweep starts at the origin edge: 0 bottom, 1 right, 2 top, 3 left.
    constexpr std::array<float, 4> kStart{-kPi / 2, 0.0f, kPi / 2, kPi};
    const float start = kStart[static_cast<size_t>(std::clamp(image.GetFillOrigin(), 0, 3))];
    const float sweep = 2.0f * kPi * std::clamp(image.FillAmount(), 0.0f, 1.0f);
    const float direction = image.FillClockwise() ? -1.0f : 1.0f;
    const float halfW = dest.w * 0.5f;
    const float halfH = dest.h * 0.5f;
    // The fill covers the rectangle, not a disc: rays end on its edges, and
    // the corners it passes are added so the outline stays straight.
    std::vector<float> steps{0.0f, sweep};
    for (const float corner : {std::atan2(halfH, halfW), std::atan2(halfH, -halfW),
                               std::atan2(-halfH, -halfW), std::atan2(-halfH, halfW)}) {
        float along = std::fmod((corner - start) * direction + 4.0f * kPi, 2.0f * kPi);
        if (along > 0.0f && along < sweep) {
            steps.push_back(along);
        }
    }
    std::sort(steps.begin(), steps.end());
    const SDL_Color tint = ToSdlColor(color);
    const float centreX = dest.x + halfW;
    const float centreY = dest.y + halfH;
    const auto vertex = [&](float x, float y) {
        SDL_Vertex v{};
        v.position = {x, y};
        v.color = tint;
        v.tex_coord = {(x - dest.x) / dest.w, (y - dest.y) / dest.h};
        return v;
    };
    std::vector<SDL_Vertex> vertices{vertex(centreX, centreY)};
    for (const float along : steps) {
        const float angle = start + direction * along;
        const float dx = std::cos(angle);
        const float dy = std::sin(angle);
        const float reach = std::min(std::fabs(dx) > 1e-6f ? halfW / std::fabs(dx) : 1e9f,
                                     std::fabs(dy) > 1e-6f ? halfH / std::fabs(dy) : 1e9f);
        vertices.push_back(vertex(centreX + dx * reach, centreY - dy * reach));
    }
    std::vector<int> indices;
    for (size_t i = 1; i + 1 < vertices.size(); ++i) {
        indices.insert(indices.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    }
    if (raster != nullptr) {
        SDL_SetTextureColorMod(raster->texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(raster->texture, 255);
    }
    SDL_RenderGeometry(renderer_, raster != nullptr ? raster->texture : nullptr, vertices.data(),
                       static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

std::optional<UiPainter::PlacedText> UiPainter::PlaceText(const Text& text, const UiDrawItem& item,
                                                          const ScreenMapping& mapping,
                                                          Vector2 screenSize) {
    if (text.GetText().empty()) {
        return std::nullopt;
    }
    const SDL_Rect rect = mapping.ToSdl(item.screenRect);
    TextStyle style;
    style.fontPath = FontPath(text.Font().file);
    style.pixelSize =
        static_cast<int>(std::lround(text.FontSize() * CanvasScale(item, screenSize)));
    style.wrapWidth = text.Wrap() ? std::max(rect.w, 1) : 0;
    style.align = HorizontalOf(text.GetAlignment());
    const Raster* raster = texts_.Get(text.GetText(), style);
    if (raster == nullptr) {
        return std::nullopt;
    }
    const int column = static_cast<int>(text.GetAlignment()) % 3;
    const int row = static_cast<int>(text.GetAlignment()) / 3;
    SDL_Rect dest{rect.x, rect.y, raster->width, raster->height};
    dest.x +=
        column == 0 ? 0 : (column == 1 ? (rect.w - raster->width) / 2 : rect.w - raster->width);
    dest.y += row == 0 ? 0 : (row == 1 ? (rect.h - raster->height) / 2 : rect.h - raster->height);
    return PlacedText{raster, FromSdl(dest)};
}

void UiPainter::PaintText(const Text& text, const UiDrawItem& item, const ScreenMapping& mapping,
                          Vector2 screenSize) {
    const std::optional<PlacedText> placed = PlaceText(text, item, mapping, screenSize);
    if (!placed) {
        return;
    }
    CopyTinted(*placed->raster, text.GetText(), item.color, ToSdl(placed->dest));
    ++painted_;
}

// A frame painted in places leaves alone what cannot reach the place at hand.
bool UiPainter::OutsideRegion(const UiDrawItem& item, Vector2 screenSize) {
    const std::optional<PixelRect>& region = clip_.Region();
    if (!region) {
        return false;
    }
    const std::optional<PixelRect> covers = Footprint(item, screenSize);
    if (!covers) {
        return true;
    }
    const SDL_Rect a = ToSdl(*covers);
    const SDL_Rect b = ToSdl(*region);
    return !SDL_HasIntersection(&a, &b);
}

std::optional<PixelRect> UiPainter::Footprint(const UiDrawItem& item, Vector2 screenSize) {
    if (item.graphic == nullptr || item.color.a <= 0.0f) {
        return std::nullopt;
    }
    const ScreenMapping mapping(static_cast<int>(screenSize.y));
    SDL_Rect covered = mapping.ToSdl(item.screenRect);
    if (const auto* text = dynamic_cast<const Text*>(item.graphic)) {
        // A text may be wider or taller than its box.
        if (const std::optional<PlacedText> placed = PlaceText(*text, item, mapping, screenSize)) {
            const SDL_Rect text = ToSdl(placed->dest);
            SDL_UnionRect(&covered, &text, &covered);
        }
    }
    covered = {covered.x - 1, covered.y - 1, covered.w + 2, covered.h + 2};
    if (item.clip) {
        const SDL_Rect clip = mapping.ToSdl(*item.clip);
        if (!SDL_IntersectRect(&covered, &clip, &covered)) {
            return std::nullopt;
        }
    }
    return FromSdl(covered);
}

const std::string& UiPainter::FontPath(const std::string& file) {
    auto found = fontPaths_.find(file);
    if (found == fontPaths_.end()) {
        found = fontPaths_.emplace(file, FontLocator::Find(file, contentFolder_)).first;
        if (!file.empty() && found->second.empty()) {
            Log::Warning("Font not found: " + file + " (the fallback font is used)");
        }
    }
    return found->second;
}

void UiPainter::CopyTinted(const Raster& raster, const std::string& name, Color color,
                           const SDL_Rect& dest) {
    const SDL_Color tint = ToSdlColor(color);
    const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    SDL_Texture* baked =
        plain ? nullptr
              : tinted_.Find(raster.texture, name, raster.width, raster.height, TintOf(color));
    if (baked != nullptr) {
        SDL_RenderCopy(renderer_, baked, nullptr, &dest);
        return;
    }
    Tint(raster.texture, color);
    SDL_RenderCopy(renderer_, raster.texture, nullptr, &dest);
}

void UiPainter::Tint(SDL_Texture* texture, Color color) const {
    SDL_SetTextureColorMod(texture, Channel(color.r), Channel(color.g), Channel(color.b));
    SDL_SetTextureAlphaMod(texture, Channel(color.a));
}

}  // namespace engine::sdl
