/*
 * Turns named layout entries into interface objects. Every element is created and placed by one
 * method, and the image and text helpers call it first and then add their component to the object
 * it returns. Canvases take their reference resolution from the same configuration as the
 * elements, so positions and sizes are measured on one scale. Sprites are looked up by name, in
 * one or two tables depending on how the kit was constructed.
 */
#include "scenes/level/UiKit.h"

#include "app/Localization/LocalizeFontEvent.h"
#include "engine/core/Context.h"
#include "engine/core/Scene.h"
#include "engine/localization/LocalizationService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace scenes {

UiKit::UiKit(GameContent& content, engine::Scene& scene)
    : hud_(content.Hud()), sprites_(content.SpriteTableAt(content.Hud().sprites)), scene_(scene) {}

// The layout and the sprite tables are kept by reference or pointer, so they must outlive the kit.
// A temporary must not be passed as the layout.
UiKit::UiKit(GameContent& content, const HudConfig& layout, engine::Scene& scene)
    : hud_(layout),
      sprites_(content.SpriteTableAt(content.Hud().sprites)),
      ownSprites_(&content.SpriteTableAt(layout.sprites)),
      scene_(scene) {}

engine::GameObject& UiKit::Canvas(const std::string& name, int sortOrder) {
    engine::GameObject& object = scene_.CreateGameObject(name);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.SetScaleMode(engine::Canvas::ScaleMode::ScaleWithScreenSize);
    canvas.SetReferenceResolution(hud_.referenceResolution);
    // The layouts are made for the reference resolution; expanding keeps all of
    // it on screen, so nothing overlaps in a square, portrait or tiny window.
    canvas.SetMatch(engine::Canvas::Match::Expand);
    canvas.SetSortOrder(sortOrder);
    object.AddComponent<engine::RectTransform>().StretchToParent();
    return object;
}

engine::GameObject& UiKit::Element(const std::string& name, engine::GameObject& parent,
                                   const std::string& layout, int index) {
    const RectLayout& place = hud_.Layout(layout);
    engine::GameObject& object = scene_.CreateGameObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    engine::Vector2 anchorMin = place.anchor;
    engine::Vector2 anchorMax = place.anchor;
    engine::Vector2 size = place.size;
    // Stretching spreads the anchors over the parent's full width. The size then counts as a
    // difference from that width, so 0 makes the element exactly as wide as its parent and the
    // entry's own width is not used. Height works the same way, independently.
    if (place.stretchX) {
        anchorMin.x = 0.0f;
        anchorMax.x = 1.0f;
        size.x = 0.0f;
    }
    if (place.stretchY) {
        anchorMin.y = 0.0f;
        anchorMax.y = 1.0f;
        size.y = 0.0f;
    }
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetPivot(place.pivot);
    // Rows run along x for positive spacing in layouts that name an x step,
    // along y when the spacing is negative (a column downwards).
    const float step = place.spacing * static_cast<float>(index);
    // With a spacing of 20, index 2 lies 40 to the right of the entry's position; with -20 it lies
    // 40 below it. Index 0 stays at the position itself in both cases.
    const engine::Vector2 offset =
        place.spacing >= 0.0f ? engine::Vector2{step, 0.0f} : engine::Vector2{0.0f, step};
    rect.SetAnchoredPosition(place.position + offset);
    rect.SetSizeDelta(size);
    return object;
}

engine::Image& UiKit::ImageElement(const std::string& name, engine::GameObject& parent,
                                   const std::string& layout, int index) {
    engine::GameObject& object = Element(name, parent, layout, index);
    auto& image = object.AddComponent<engine::Image>();
    const std::string& sprite = hud_.Layout(layout).sprite;
    if (!sprite.empty()) {
        image.SetSprite(Sprite(sprite));
        // The sprite can be null when no table has the name, so it is tested before its border is
        // read. Such an image stays of the simple type.
        image.SetType(image.GetSprite() && image.GetSprite()->border.IsSliced()
                          ? engine::Image::Type::Sliced
                          : engine::Image::Type::Simple);
    }
    return image;
}

engine::Text& UiKit::TextElement(const std::string& name, engine::GameObject& parent,
                                 const std::string& layout, const std::string& text, float size,
                                 engine::Text::Alignment alignment, int index) {
    engine::GameObject& object = Element(name, parent, layout, index);
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(size);
    label.SetAlignment(alignment);
    label.SetColor(hud_.textColor);
    // Each language draws with its own font (the Latin one has no Chinese
    // glyphs): the selected one at once, and again whenever it changes.
    const engine::LocalizationService& localization = scene_.GetContext().localization;
    // With no locale selected, no font is set here, and the label keeps its default until the
    // event bound below supplies one.
    if (const engine::Locale* locale = localization.SelectedLocale()) {
        label.SetFont(localization.FontFor(locale->code));
    }
    object.AddComponent<Assets::Scripts::Localization::LocalizeFontEvent>().BindText(label);
    return label;
}

engine::Button& UiKit::ButtonOn(engine::GameObject& object) {
    return object.AddComponent<engine::Button>();
}

std::shared_ptr<const engine::Sprite> UiKit::Sprite(const std::string& name) const {
    if (ownSprites_ != nullptr) {
        // A name found in both tables gives the layout's own sprite. One missing there falls
        // through to the shared table, and the result is null if that lacks it too.
        if (auto sprite = ownSprites_->FindSprite(name)) {
            return sprite;
        }
    }
    return sprites_.FindSprite(name);
}

}  // namespace scenes
